#pragma once

#include <QPixmap>
#include <QString>

namespace kalvurem {

// The game's pictures, built into the program.
QPixmap artwork(const QString& name);

} // namespace kalvurem
