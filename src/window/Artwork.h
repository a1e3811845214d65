#pragma once

#include <QPixmap>
#include <QString>

namespace kalvurem {

// The game's pictures, built into the program.
inline QPixmap artwork(const QString& name)
{
    return QPixmap(QStringLiteral(":/art/") + name);
}

} // namespace kalvurem
