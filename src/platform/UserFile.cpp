#include "platform/UserFile.h"

#include "platform/FileKind.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvurem {

Result<std::unique_ptr<QFile>> openUserFile(const QString& path)
{
    using Opening = Result<std::unique_ptr<QFile>>;
    if (path.isEmpty()) {
        return Opening::refused(QStringLiteral("no file name was given"));
    }
    // A device is not even opened: opening one may have effects of its own (a tape
    // rewinds, a terminal becomes ours).
    if (const QString otherKind = notRegularFileAt(path, Links::Followed); !otherKind.isEmpty()) {
        return Opening::refused(otherKind);
    }
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: should the name have become a FIFO since, opening it with no writer
    // returns at once instead of waiting; the kind of file is then checked again on what
    // was opened, not on a name that may change.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return Opening::refused(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const QString why = notRegularFileKind(info.st_mode);
        ::close(fd);
        return Opening::refused(why);
    }
    // A regular file never blocks; plain reads are what QFile expects.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString why = file->errorString();
        ::close(fd);
        return Opening::refused(why);
    }
    return Opening::ok(std::move(file));
}

Result<QByteArray> readUserFile(const QString& path, qint64 maxBytes)
{
    const Result<std::unique_ptr<QFile>> opening = openUserFile(path);
    if (!opening.isOk()) {
        return Result<QByteArray>::refused(opening.message());
    }
    QFile& file = *opening.value();
    // Read in pieces up to one byte past the limit, rather than asking for the limit at
    // once: QFile would set aside the whole limit for every small file. The size on disk
    // may change while we read, so the bytes read decide, not the size reported.
    QByteArray bytes;
    std::array<char, 64 * 1024> piece{};
    while (bytes.size() <= maxBytes) {
        const qint64 wanted = std::min<qint64>(piece.size(), maxBytes + 1 - bytes.size());
        const qint64 read = file.read(piece.data(), wanted);
        if (read < 0) {
            return Result<QByteArray>::refused(file.errorString());
        }
        if (read == 0) {
            break;
        }
        bytes.append(piece.data(), read);
    }
    if (bytes.size() > maxBytes) {
        return Result<QByteArray>::refused(
            QStringLiteral("it is larger than %1 bytes").arg(QString::number(maxBytes)));
    }
    return Result<QByteArray>::ok(std::move(bytes));
}

} // namespace kalvurem
