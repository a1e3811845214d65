#pragma once

#include <QByteArray>
#include <QString>

namespace kalvurem {

// The characters of a text file the user gives us. Stored files are Windows-1252; a file
// that is valid UTF-8 and holds at least one multi-byte sequence was saved by a text
// editor of this platform and is read as UTF-8. Plain ASCII reads alike either way.
QString decodeUserText(const QByteArray& bytes);

// True when the bytes are valid UTF-8 and hold a multi-byte sequence.
bool isMultiByteUtf8(const QByteArray& bytes);

} // namespace kalvurem
