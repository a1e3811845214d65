#include "platform/WholeFile.h"

#include <QSaveFile>

namespace kalvurem {

WholeFileWriting writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, file.errorString()};
    }
    if (file.write(bytes) != bytes.size()) {
        // Not committed: the temporary file goes when the QSaveFile does.
        return {false, file.errorString()};
    }
    if (!file.commit()) {
        return {false, file.errorString()};
    }
    return {true, QString()};
}

} // namespace kalvurem
