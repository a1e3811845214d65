#pragma once

#include <QPointF>
#include <QSize>

namespace kalvurem {

// Where a window of the given outer size stands when centred on the screen. The halves
// are not clamped: on a screen smaller than the window they are negative, and the window
// overhangs both edges alike.
constexpr QPointF centredOrigin(QSize screen, QSize window)
{
    return {(screen.width() - window.width()) / 2.0, (screen.height() - window.height()) / 2.0};
}

} // namespace kalvurem
