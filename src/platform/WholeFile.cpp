#include "platform/WholeFile.h"

#include "platform/FileKind.h"

#include <QSaveFile>

namespace kalvurem {

namespace {

// Looked at right before the write, which opens the name at once: what stands there can
// change only in between.
Outcome writeWhole(const QString& path, const QByteArray& bytes, Links links)
{
    // Whatever is no regular file is refused here; nothing there, or a folder on the way
    // that cannot be looked into, is left to the write, which gives the system's reason.
    const QString otherKind = notRegularFileAt(path, links);
    if (!otherKind.isEmpty()) {
        return Outcome::refused(otherKind);
    }

    // Unbuffered, so that every write reaches the system here and a short one is seen: a
    // buffered QSaveFile lets its final flush write only part of the bytes (a full disk)
    // and still commits the cut-short file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Outcome::refused(file.errorString());
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            // Not committed: the temporary file goes with the QSaveFile.
            return Outcome::refused(file.errorString());
        }
        written += step;
    }
    if (!file.commit()) {
        return Outcome::refused(file.errorString());
    }
    return Outcome::done();
}

} // namespace

Outcome writeWholeFile(const QString& path, const QByteArray& bytes)
{
    return writeWhole(path, bytes, Links::Followed);
}

Outcome writeWholeRegularFile(const QString& path, const QByteArray& bytes)
{
    return writeWhole(path, bytes, Links::Refused);
}

} // namespace kalvurem
