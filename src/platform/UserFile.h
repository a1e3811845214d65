#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace kalvurem {

// A file that the user or the game's folder hands us, opened for reading. Only a regular
// file (after following links) is opened: a FIFO, a device, a socket or a folder is
// refused at once, so no open or read on the user-interface thread can wait on another
// process or run on without end. A refusal says why: "it is a FIFO", or the file
// system's reason.
Result<std::unique_ptr<QFile>> openUserFile(const QString& path);

// The whole content of such a file, when it holds at most maxBytes; refused as
// openUserFile refuses, or because the file is too large.
Result<QByteArray> readUserFile(const QString& path, qint64 maxBytes);

} // namespace kalvurem
