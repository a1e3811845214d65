#pragma once

#include <QByteArray>
#include <QStringView>

namespace kalvurem {

// Text files of the game hold one byte per character in Windows-1252, the code page the
// built-in club names (with their ß and ä) were written in. Characters the code page
// cannot hold become '?', one byte each, so a text's width in a file is its character
// count whatever it contains.
char toCp1252(char32_t character);
QByteArray toCp1252(QStringView text);

} // namespace kalvurem
