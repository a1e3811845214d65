#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace kalvurem {

// Windows-1252, the code page of the game's text files and of the built-in club names
// (with their ß and ä), both ways. The five bytes the code page leaves unassigned read as
// the control characters of the same number, as the platform's own conversion does.

// The character of one byte.
QChar cp1252Character(unsigned char byte);
QString fromCp1252(const QByteArray& bytes);

// Characters the code page cannot hold become '?', one byte each, so a text's width in a
// file is its character count whatever it contains.
char toCp1252(char32_t character);
QByteArray toCp1252(QStringView text);

// The text in Windows-1252 when every character has a byte there, or nothing when one
// has none: for a file that must hold exactly what was typed. The control characters that
// stand for the unassigned bytes are written back as those bytes, so such a file comes
// back byte for byte.
std::optional<QByteArray> toCp1252Exactly(QStringView text);

} // namespace kalvurem
