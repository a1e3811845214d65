#include "platform/BareFileName.h"

#include <QFile>

namespace kalvurem {

QString bareFileNameProblem(const QString& name)
{
    if (name.isEmpty()) {
        return QStringLiteral("it is empty");
    }
    if (name.contains(QLatin1Char('/'))) {
        return QStringLiteral("it holds \"/\"");
    }
    if (name.contains(QChar(0))) {
        return QStringLiteral("it holds a NUL character");
    }
    if (name == QLatin1String(".") || name == QLatin1String("..")) {
        return QStringLiteral("it names a folder");
    }
    const qsizetype bytes = QFile::encodeName(name).size();
    if (bytes > longestBareFileName) {
        return QStringLiteral("it is %1 bytes long, and a file name may have at most %2")
            .arg(bytes)
            .arg(longestBareFileName);
    }
    return QString();
}

} // namespace kalvurem
