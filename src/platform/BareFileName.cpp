/*
 * Tests run in order and the first that fails gives the reason, so a name with several problems
 * reports just one.
 */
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
    // The size is counted after encoding, not in characters: in UTF-8, 125 "ä" take 250 bytes and
    // exceed the limit of 248.
    if (QFile::encodeName(name).size() > longestBareFileName) {
        return QStringLiteral("it is too long: a file name may have at most %1 bytes")
            .arg(longestBareFileName);
    }
    return QString();
}

} // namespace kalvurem
