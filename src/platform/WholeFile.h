#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

namespace kalvurem {

// Writes the bytes as the whole content of the file at path, which the user picked in a
// dialog: a symbolic link there is followed, and the file it points to is written. Only
// where nothing or a regular file stands is written: replacing a folder, a FIFO, a device
// or a socket with a file is never what a save means, so they are refused with what they
// are ("it is a FIFO") and left as they were. The bytes go to a temporary file beside the
// file, which takes its place only once every byte is on disk; on any failure (a folder
// that is missing or read-only, a full disk) the temporary file is removed and a file that
// was there before stays exactly as it was. A refusal gives the system's reason too:
// "Permission denied", "No space left on device", ...
Outcome writeWholeFile(const QString& path, const QByteArray& bytes);

// Writes as writeWholeFile does, for a name the user did not pick in a dialog: whatever
// stands under the name itself is looked at, and a symbolic link (whatever it points to,
// or nothing) is refused too ("it is a symbolic link"), left exactly as it was, and
// nothing is written anywhere.
Outcome writeWholeRegularFile(const QString& path, const QByteArray& bytes);

} // namespace kalvurem
