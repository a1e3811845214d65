#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

namespace kalvurem {

// Writes the bytes as the whole content of the file at path. The bytes go to a temporary
// file beside it, which takes the file's place only once every byte is on disk; on any
// failure (a folder that is missing or read-only, a full disk) the temporary file is
// removed and a file that was there before stays exactly as it was. A refusal gives the
// system's reason: "Permission denied", "No space left on device", ...
Outcome writeWholeFile(const QString& path, const QByteArray& bytes);

// Writes as writeWholeFile does, but only where nothing or a regular file stands under the
// name itself. writeWholeFile follows a symbolic link to wherever it points, and puts a
// regular file in the place of a FIFO or a device; for a name the user did not pick in a
// dialog that is never wanted. So a symbolic link (whatever it points to, or nothing), a
// FIFO, a device, a socket or a folder is refused with what it is ("it is a symbolic
// link"), left exactly as it was, and nothing is written anywhere.
Outcome writeWholeRegularFile(const QString& path, const QByteArray& bytes);

} // namespace kalvurem
