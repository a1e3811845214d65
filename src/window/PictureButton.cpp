/*
 * Makes a label with a picture behave as a button that reports a left click.
 */
#include "window/PictureButton.h"

#include <QMouseEvent>

namespace kalvurem {

PictureButton::PictureButton(const QPixmap& picture, Qt::FocusPolicy focus, QWidget* parent)
    : QLabel(parent)
{
    setPixmap(picture);
    setFocusPolicy(focus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    setCursor(Qt::ArrowCursor);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt also delivers a release outside the label that was pressed, so dragging off cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace kalvurem
