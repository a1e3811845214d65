#pragma once

#include <QLabel>

class QIcon;

namespace kalvurem {

// An icon that acts as a button for the mouse only: a click on it runs its command, and
// it never takes the keyboard focus. It shows the icon at its own size, on the window's
// own colours.
class IconButton final : public QLabel
{
    Q_OBJECT

public:
    IconButton(const QIcon& icon, const QRect& place, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kalvurem
