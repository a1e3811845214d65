#include "platform/Cp1252.h"

#include <QList>
#include <array>

namespace kalvurem {

namespace {

constexpr char unheld = '?';

// Bytes 0x80 to 0x9F, which Windows-1252 gives to printable characters where Latin-1 has
// control codes; the rest of the code page is Latin-1. Zero marks the five bytes the code
// page leaves unassigned.
constexpr std::array<char16_t, 32> windowsBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 0x98
};

bool isUnassigned(char32_t byteValue)
{
    return byteValue >= 0x80 && byteValue <= 0x9F && windowsBlock[byteValue - 0x80] == 0;
}

} // namespace

QChar cp1252Character(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && !isUnassigned(byte)) {
        return QChar(windowsBlock[byte - 0x80]);
    }
    return QChar(byte);
}

QString fromCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        text.append(cp1252Character(static_cast<unsigned char>(byte)));
    }
    return text;
}

char toCp1252(char32_t character)
{
    // Latin-1 outside the Windows block: the byte is the code point. The C1 control codes
    // that Latin-1 puts in the block have no place in Windows-1252.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    for (std::size_t i = 0; i < windowsBlock.size(); ++i) {
        if (windowsBlock[i] != 0 && windowsBlock[i] == character) {
            return static_cast<char>(0x80 + i);
        }
    }
    return unheld;
}

QByteArray toCp1252(QStringView text)
{
    // Code points, not UTF-16 units: a character outside the basic plane is still one
    // character, and a lone surrogate arrives as U+FFFD and becomes '?'.
    const auto characters = text.toUcs4();
    QByteArray bytes;
    bytes.reserve(characters.size());
    for (const auto character : characters) {
        bytes.append(toCp1252(static_cast<char32_t>(character)));
    }
    return bytes;
}

std::optional<QByteArray> toCp1252Exactly(QStringView text)
{
    const auto characters = text.toUcs4();
    QByteArray bytes;
    bytes.reserve(characters.size());
    for (const auto code : characters) {
        const auto character = static_cast<char32_t>(code);
        const char byte =
            isUnassigned(character) ? static_cast<char>(character) : toCp1252(character);
        if (byte == unheld && character != U'?') {
            return std::nullopt;
        }
        bytes.append(byte);
    }
    return bytes;
}

} // namespace kalvurem
