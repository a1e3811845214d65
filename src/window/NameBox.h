#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QList>

namespace kalvurem {

// The tournament name box, with no limit on the name's length. A line edit claims Ctrl+X, Ctrl+S
// and the like for itself; here the window's menu shortcuts win, so Ctrl+X asks to leave the game
// instead of cutting text.
class NameBox final : public QLineEdit
{
    Q_OBJECT

public:
    explicit NameBox(QWidget* parent = nullptr);

    // Key sequences that belong to the window, whichever control has the focus.
    void setWindowShortcuts(QList<QKeySequence> shortcuts);

protected:
    bool event(QEvent* event) override;

private:
    QList<QKeySequence> windowShortcuts_;
};

} // namespace kalvurem
