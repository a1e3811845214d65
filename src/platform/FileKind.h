#pragma once

#include <QString>
#include <sys/types.h>

namespace kalvurem {

// What a file of this kind is, as the reason a message gives for not reading or writing it
// as a plain file: "it is a FIFO", "it is a device", "it is a symbolic link", ... Only for
// kinds other than a regular file.
QString notRegularFileKind(mode_t mode);

// Whether a symbolic link is judged by what it points to, or as a link.
enum class Links
{
    Followed,
    Refused,
};

// Why what stands at path is no regular file ("it is a FIFO", "the name holds a NUL
// character"), or an empty text when a regular file stands there, or nothing, or something
// that cannot be looked at: opening it then gives the system's own reason.
QString notRegularFileAt(const QString& path, Links links);

} // namespace kalvurem
