#include "window/Startbild.h"

#include "art/Artwork.h"
#include "window/Centring.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace kalvurem {

Startbild::Startbild(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      picture_(artwork(QStringLiteral("startscreen.png")))
{
    setObjectName(QStringLiteral("Startbild"));
    setFixedSize(outerSize);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    // Closed by the window system while it is the only window, it ends the game; the
    // hand-over to the main window clears this first.
    setAttribute(Qt::WA_QuitOnClose, true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(artwork(QStringLiteral("gamename.png")));
    Image1->setGeometry(gameNamePlace);
    // A click on the picture is the picture's, which handles none: it never reaches the
    // window, so a double-click on the game's name does nothing.
    Image1->setAttribute(Qt::WA_NoMousePropagation);

    centreOnScreen(*this, outerSize);
}

void Startbild::paintEvent(QPaintEvent*)
{
    // At its own size from the top-left corner; what lies beyond the window is cut off.
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void Startbild::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
}

} // namespace kalvurem
