#pragma once

#include <QString>
#include <sys/types.h>

namespace kalvurem {

// What a file of this kind is, as the reason a message gives for not reading or writing it
// as a plain file: "it is a FIFO", "it is a device", "it is a symbolic link", ... Only for
// kinds other than a regular file.
QString notRegularFileKind(mode_t mode);

} // namespace kalvurem
