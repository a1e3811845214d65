#pragma once

#include <QString>

namespace kalvurem {

// The longest name, in bytes of the file system's encoding, that a file written whole can
// have: the 255 bytes a name may have on the usual file systems, less the 7 characters
// (".XXXXXX") that the temporary file beside it adds until the file is complete.
inline constexpr qsizetype longestBareFileName = 255 - 7;

// Why the name cannot be the name of a file inside a given folder, or an empty text when
// it can. A bare name names a file in that folder and nowhere else: it holds no "/" (which
// would lead into another folder, or with ".." out of it), no NUL character (which ends a
// name for the system), no other control character (a line feed splits a listing, an
// escape drives a terminal) and no bidirectional control (which makes the name read other
// than it is spelt), is not "." or "..", and is not too long to be created.
QString bareFileNameProblem(const QString& name);

} // namespace kalvurem
