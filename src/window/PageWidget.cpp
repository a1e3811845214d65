#include "PageWidget.h"

#include <QPaintEvent>
#include <QPainter>

namespace kalvurem {

PageWidget::PageWidget(const QPixmap& background, const QFont& font, QWidget* parent)
    : QWidget(parent), background_(background), font_(font), metrics_(font)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_ = QImage(background_.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    paintBackground();
}

qreal PageWidget::columnWidth() const
{
    return metrics_.averageCharWidth();
}

qreal PageWidget::textWidth(const QString& text) const
{
    return metrics_.horizontalAdvance(text);
}

void PageWidget::put(qreal x, const QString& text)
{
    const qreal top = line_ * metrics_.height();
    if (top >= canvas_.height()) {
        return; // below the surface's edge: not seen
    }
    {
        QPainter painter(&canvas_);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x, top + metrics_.ascent()), text);
    }
    update(QRectF(x, top, textWidth(text) + 2, metrics_.height()).toAlignedRect());
}

void PageWidget::advance(qreal, qreal) {}

void PageWidget::endLine()
{
    ++line_;
}

void PageWidget::clear()
{
    line_ = 0;
    paintBackground();
    update();
}

void PageWidget::paintBackground()
{
    canvas_.fill(Qt::black);
    QPainter painter(&canvas_);
    painter.drawPixmap(0, 0, background_);
}

void PageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_, event->rect());
}

void PageWidget::resizeEvent(QResizeEvent*)
{
    // The window has a fixed size, so this happens once, when it is laid out; keep what
    // is drawn so far.
    QImage grown(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    grown.fill(Qt::black);
    {
        QPainter painter(&grown);
        painter.drawImage(0, 0, canvas_);
    }
    canvas_ = grown;
}

} // namespace kalvurem
