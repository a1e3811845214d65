#include "art/PictureButton.h"

#include <QMouseEvent>

namespace kalvurem {

PictureButton::PictureButton(const QPixmap& picture, Qt::FocusPolicy focus, QWidget* parent)
    : QLabel(parent)
{
    setPixmap(picture);
    setFocusPolicy(focus);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the picture before it is let go is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace kalvurem
