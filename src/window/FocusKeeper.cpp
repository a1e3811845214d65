#include "window/FocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace kalvurem {

namespace {

// Menus, tooltips and the like come and go without taking the focus from their window.
bool takesFocus(Qt::WindowType type, Qt::WindowFlags flags)
{
    return type != Qt::Popup && type != Qt::ToolTip &&
           !flags.testFlag(Qt::WindowDoesNotAcceptFocus);
}

bool takesFocus(const QWidget* window)
{
    return takesFocus(window->windowType(), window->windowFlags()) &&
           !window->testAttribute(Qt::WA_ShowWithoutActivating);
}

bool canTakeFocusNow(const QWidget* window, const QWidget* closing)
{
    return window != nullptr && window != closing && window->isVisible() &&
           !window->isMinimized() && takesFocus(window);
}

} // namespace

FocusKeeper::FocusKeeper(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

FocusKeeper::~FocusKeeper()
{
    qApp->removeEventFilter(this);
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWindowType()) {
        // A click reaches a window only when no modal dialog blocks it.
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::MouseButtonPress && event->spontaneous() &&
            window != QGuiApplication::focusWindow() &&
            takesFocus(window->type(), window->flags())) {
            window->requestActivate();
        }
        return false;
    }
    if (!watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || !takesFocus(widget)) {
        return false;
    }
    if (event->type() == QEvent::WindowActivate) {
        remember(widget);
    } else if (event->type() == QEvent::Hide && !event->spontaneous() && !recent_.isEmpty() &&
               recent_.constFirst() == widget) {
        // Qt has already let go of the window when it says so (and names its parent active
        // without asking the window system), so the window last activated is the one that
        // had the focus. A minimised window (a spontaneous hide) is the window manager's.
        handOn(widget);
    }
    return false;
}

void FocusKeeper::remember(QWidget* window)
{
    recent_.removeIf(
        [window](const QPointer<QWidget>& seen) { return seen.isNull() || seen.data() == window; });
    recent_.prepend(window);
}

void FocusKeeper::handOn(QWidget* closing)
{
    // A modal dialog left open (a question asked from another) blocks every other window.
    QWidget* next = QApplication::activeModalWidget();
    if (!canTakeFocusNow(next, closing)) {
        next = nullptr;
        for (const QPointer<QWidget>& seen : std::as_const(recent_)) {
            if (canTakeFocusNow(seen.data(), closing)) {
                next = seen.data();
                break;
            }
        }
    }
    if (next == nullptr && closing->parentWidget() != nullptr &&
        canTakeFocusNow(closing->parentWidget()->window(), closing)) {
        next = closing->parentWidget()->window();
    }
    if (next != nullptr) {
        // It has the focus from now on, though the window system says so only later: a
        // window closed straight after (the editor after its save dialog) hands it on again.
        remember(next);
        next->activateWindow();
    }
}

} // namespace kalvurem
