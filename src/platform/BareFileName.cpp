#include "platform/BareFileName.h"

#include "platform/ShortQuote.h"

#include <QFile>

namespace kalvurem {

namespace {

bool isControlCharacter(char16_t c)
{
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

// The marks and embeddings that turn the direction of the text around them, so that a
// name shows other than it is spelt.
bool isBidirectionalControl(char16_t c)
{
    return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The character as a message can show it: its visible sign where it has one of its own,
// otherwise its code, "U+202E".
QString shownInMessage(char16_t c)
{
    const char32_t sign = visibleSign(c);
    if (sign != c && sign != replacementSign) {
        return QString::fromUcs4(&sign, 1);
    }
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString bareFileNameProblem(const QString& name)
{
    if (name.isEmpty()) {
        return QStringLiteral("it is empty");
    }
    if (name.contains(QLatin1Char('/'))) {
        return QStringLiteral("it holds \"/\"");
    }
    if (name.contains(QChar(0))) {
        return QStringLiteral("it holds a NUL character");
    }
    for (const QChar c : name) {
        if (isControlCharacter(c.unicode())) {
            return QStringLiteral("it holds a control character (%1)")
                .arg(shownInMessage(c.unicode()));
        }
        if (isBidirectionalControl(c.unicode())) {
            return QStringLiteral("it holds a bidirectional control character (%1)")
                .arg(shownInMessage(c.unicode()));
        }
    }
    if (name == QLatin1String(".") || name == QLatin1String("..")) {
        return QStringLiteral("it names a folder");
    }
    if (QFile::encodeName(name).size() > longestBareFileName) {
        return QStringLiteral("it is too long: a file name may have at most %1 bytes")
            .arg(longestBareFileName);
    }
    return QString();
}

} // namespace kalvurem
