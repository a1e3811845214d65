#pragma once

#include <QByteArray>
#include <QString>

namespace kalvurem {

// How writing a file ended: written whole, or not at all, with the system's reason.
struct WholeFileWriting
{
    bool ok = false;
    QString error; // why not: "Permission denied", "No space left on device", ...
};

// Writes the bytes as the whole content of the file at path. The bytes go to a temporary
// file beside it, which takes the file's place only once every byte is on disk; on any
// failure (a folder that is missing or read-only, a full disk) the temporary file is
// removed and a file that was there before stays exactly as it was.
WholeFileWriting writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace kalvurem
