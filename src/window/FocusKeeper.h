#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace kalvurem {

// Keeps the keyboard focus where a player expects it, as a window manager would: a click
// on a window of the game gives it the focus, and a window that closes while it has the
// focus hands it on, to the modal dialog still open, else to the game's window that had
// it last before. Without a window manager the focus would fall to the screen's root
// window, and a keyboard player would be left, after every message box, file dialog, info
// screen or editor, with a game that hears no key.
class FocusKeeper final : public QObject
{
    Q_OBJECT

public:
    // Watches every window of the application from construction on.
    explicit FocusKeeper(QObject* parent = nullptr);
    ~FocusKeeper() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remember(QWidget* window);
    void handOn(QWidget* closing);

    // The windows that had the focus, the latest first.
    QList<QPointer<QWidget>> recent_;
};

} // namespace kalvurem
