#include "platform/FileKind.h"

#include <sys/stat.h>

namespace kalvurem {

QString notRegularFileKind(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return QStringLiteral("it is a folder");
    }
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

} // namespace kalvurem
