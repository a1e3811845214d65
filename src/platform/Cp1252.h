#pragma once

#include <QByteArray>
#include <QStringView>
#include <optional>

namespace kalvurem {

// Text files of the game hold one byte per character in Windows-1252, the code page the
// built-in club names (with their ß and ä) were written in. Characters the code page
// cannot hold become '?', one byte each, so a text's width in a file is its character
// count whatever it contains.
char toCp1252(char32_t character);
QByteArray toCp1252(QStringView text);

// The text in Windows-1252 when every character has a byte there, or nothing when one
// has none: for a file that must hold exactly what was typed. The five bytes the code page
// leaves unassigned are read as the control characters of the same number, and are
// written back from them, so such a file comes back byte for byte.
std::optional<QByteArray> toCp1252Exactly(QStringView text);

} // namespace kalvurem
