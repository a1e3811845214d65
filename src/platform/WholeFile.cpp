#include "platform/WholeFile.h"

#include "platform/FileKind.h"

#include <QFile>
#include <QSaveFile>
#include <sys/stat.h>

namespace kalvurem {

namespace {

// Why the file at path is not one that writeWholeFile may replace, or an empty text when
// nothing or a regular file stands there. The name itself is looked at: a link is not
// followed.
QString otherKindAt(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.contains('\0')) {
        return QStringLiteral("the name holds a NUL character");
    }
    struct stat named
    {
    };
    if (::lstat(native.constData(), &named) != 0 || S_ISREG(named.st_mode)) {
        // Nothing there, or a folder on the way that cannot be looked into: the write
        // itself gives the system's reason.
        return QString();
    }
    return notRegularFileKind(named.st_mode);
}

} // namespace

Outcome writeWholeFile(const QString& path, const QByteArray& bytes)
{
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

Outcome writeWholeRegularFile(const QString& path, const QByteArray& bytes)
{
    // Looked at right before the write, which opens the name at once: what stands there
    // can change only in between.
    const QString otherKind = otherKindAt(path);
    if (!otherKind.isEmpty()) {
        return Outcome::refused(otherKind);
    }
    return writeWholeFile(path, bytes);
}

} // namespace kalvurem
