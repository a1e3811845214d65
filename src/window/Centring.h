#pragma once

#include <QPointF>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace kalvurem {

// Where a window of the given outer size stands when centred on the screen. The halves
// are not clamped: on a screen smaller than the window they are negative, and the window
// overhangs both edges alike.
constexpr QPointF centredOrigin(QSize screen, QSize window)
{
    return {(screen.width() - window.width()) / 2.0, (screen.height() - window.height()) / 2.0};
}

// Moves the window so that its outer size stands centred on its screen. A window with no
// screen yet stays where it is.
inline void centreOnScreen(QWidget& window, QSize outerSize)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    window.move(centredOrigin(screen->geometry().size(), outerSize).toPoint());
}

} // namespace kalvurem
