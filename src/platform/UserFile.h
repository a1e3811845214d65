#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace kalvurem {

// A file that the user or the game's folder hands us, opened for reading. Only a regular
// file (after following links) is opened: a FIFO, a device, a socket or a folder is
// refused at once, so no open or read on the user-interface thread can wait on another
// process or run on without end.
struct UserFileOpening
{
    std::unique_ptr<QFile> file; // open for reading; null when refused
    QString error;               // why not: "it is a FIFO", or the file system's reason
};

UserFileOpening openUserFile(const QString& path);

// The whole content of such a file, when it holds at most maxBytes.
struct UserFileContent
{
    bool ok = false;
    QByteArray bytes;
    QString error; // why not, as for openUserFile, or that the file is too large
};

UserFileContent readUserFile(const QString& path, qint64 maxBytes);

} // namespace kalvurem
