#include "platform/WholeFile.h"

#include <QSaveFile>

namespace kalvurem {

WholeFileWriting writeWholeFile(const QString& path, const QByteArray& bytes)
{
    // Unbuffered, so that every write reaches the system here and a short one is seen: a
    // buffered QSaveFile lets its final flush write only part of the bytes (a full disk)
    // and still commits the cut-short file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return {false, file.errorString()};
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            // Not committed: the temporary file goes with the QSaveFile.
            return {false, file.errorString()};
        }
        written += step;
    }
    if (!file.commit()) {
        return {false, file.errorString()};
    }
    return {true, QString()};
}

} // namespace kalvurem
