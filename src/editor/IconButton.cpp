#include "editor/IconButton.h"

#include <QIcon>
#include <QMouseEvent>

namespace kalvurem {

IconButton::IconButton(const QIcon& icon, const QRect& place, QWidget* parent) : QLabel(parent)
{
    setGeometry(place);
    setPixmap(icon.pixmap(place.size()));
    setFocusPolicy(Qt::NoFocus);
}

void IconButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the icon before it is let go is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace kalvurem
