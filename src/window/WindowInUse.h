#pragma once

#include <QApplication>
#include <QWidget>

namespace kalvurem {

// The window a message box or file dialog stands over: the game's window the player is
// working in (the editor, for its own questions), else the one given. A box over another
// window would raise that one above the window the player was in.
inline QWidget* windowInUse(QWidget* fallback)
{
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : fallback;
}

} // namespace kalvurem
