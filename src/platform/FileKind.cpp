/*
 * Looks up a path's mode without opening it and words any kind but a regular file as a reason, so
 * a FIFO cannot block the caller here.
 */
#include "platform/FileKind.h"

#include <QFile>
#include <sys/stat.h>

namespace kalvurem {

QString notRegularFileKind(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return QStringLiteral("it is a folder");
    }
    // From notRegularFileAt this matches only with Links::Refused, since stat resolves links and
    // lstat does not.
    if (S_ISLNK(mode)) {
        return QStringLiteral("it is a symbolic link");
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("it is a FIFO");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("it is a socket");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QStringLiteral("it is a device");
    }
    return QStringLiteral("it is no regular file");
}

QString notRegularFileAt(const QString& path, Links links)
{
    const QByteArray native = QFile::encodeName(path);
    // The system calls stop at the first NUL, so "a\0b" would be judged as "a".
    if (native.contains('\0')) {
        return QStringLiteral("the name holds a NUL character");
    }
    struct stat found
    {
    };
    const int looked = links == Links::Followed ? ::stat(native.constData(), &found)
                                                : ::lstat(native.constData(), &found);
    if (looked != 0 || S_ISREG(found.st_mode)) {
        return QString();
    }
    return notRegularFileKind(found.st_mode);
}

} // namespace kalvurem
