#include "platform/WholeFile.h"

#include "platform/FileKind.h"

#include <QFile>
#include <QSaveFile>
#include <sys/stat.h>

namespace kalvurem {

namespace {

// Whether a symbolic link under the name is looked through to what it points to.
enum class Links
{
    Followed,
    Refused,
};

// Why the file at path is not one that may be replaced, or an empty text when nothing or
// a regular file stands there.
QString otherKindAt(const QString& path, Links links)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.contains('\0')) {
        return QStringLiteral("the name holds a NUL character");
    }
    struct stat found
    {
    };
    const int looked = links == Links::Followed ? ::stat(native.constData(), &found)
                                                : ::lstat(native.constData(), &found);
    if (looked != 0 || S_ISREG(found.st_mode)) {
        // Nothing there, or a folder on the way that cannot be looked into: the write
        // itself gives the system's reason.
        return QString();
    }
    return notRegularFileKind(found.st_mode);
}

// Looked at right before the write, which opens the name at once: what stands there can
// change only in between.
Outcome writeWhole(const QString& path, const QByteArray& bytes, Links links)
{
    const QString otherKind = otherKindAt(path, links);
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
