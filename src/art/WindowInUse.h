#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace kalvurem {

// Names the window the player works in while one of its steps runs (the editor's save,
// say), so that the step's boxes and dialogs stand over it whatever the window system
// says: right after a file dialog closes no window is active until the window system
// makes one so, and a box shown then would stand over the main window and raise it.
class WindowInUseScope
{
public:
    explicit WindowInUseScope(QWidget* window) : previous_(named()) { named() = window; }
    ~WindowInUseScope() { named() = previous_; }
    WindowInUseScope(const WindowInUseScope&) = delete;
    WindowInUseScope& operator=(const WindowInUseScope&) = delete;

    // The window the innermost scope names, while it exists; else null.
    static QPointer<QWidget>& named()
    {
        static QPointer<QWidget> window;
        return window;
    }

private:
    QPointer<QWidget> previous_;
};

// The window a message box or file dialog stands over: the window a running step names,
// else the game's window the player is working in (the editor, for its own questions),
// else the one given. A box over another window would raise that one above the window the
// player was in.
inline QWidget* windowInUse(QWidget* fallback)
{
    if (QWidget* named = WindowInUseScope::named()) {
        return named;
    }
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : fallback;
}

} // namespace kalvurem
