#include "window/PageWidget.h"

#include "league/PageColumnWidth.h"

#include <QPaintEvent>
#include <QPainter>

namespace kalvurem {

namespace {

// Columns as narrow as the widest texts between two column moves allow, in this font: the
// table's last column then starts far enough left for its texts to end on the picture.
qreal fittedColumnWidth(const QFontMetricsF& metrics)
{
    const qreal fitted = fittingColumnWidth(
        [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    // A font that gives its texts no width at all still gets columns that advance.
    return fitted > 0 ? fitted : metrics.averageCharWidth();
}

} // namespace

PageWidget::PageWidget(const QPixmap& background, const QFont& font, QWidget* parent)
    : QWidget(parent), background_(background), font_(font), metrics_(font),
      columnWidth_(fittedColumnWidth(metrics_)), lineHeight_(metrics_.height())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_ = QImage(background_.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    paintBackground();
}

namespace {

// The caches hold what a page prints again and again; bounded, since a player can type any
// number of tournament names.
constexpr int mostKept = 1024;

template <typename Value> void makeRoomFor(QHash<QString, Value>& cache, const QString& key)
{
    if (cache.size() >= mostKept && !cache.contains(key)) {
        cache.clear();
    }
}

} // namespace

qreal PageWidget::columnWidth() const
{
    return columnWidth_;
}

qreal PageWidget::textWidth(const QString& text) const
{
    makeRoomFor(widths_, text);
    auto found = widths_.find(text);
    if (found == widths_.end()) {
        found = widths_.insert(text, metrics_.horizontalAdvance(text));
    }
    return *found;
}

void PageWidget::put(qreal x, const QString& text)
{
    const qreal top = line_ * lineHeight_;
    if (top >= canvas_.height() || x >= canvas_.width()) {
        return; // beyond the surface's edge: not seen
    }
    if (pending_.isEmpty()) {
        update();
    }
    pending_.append({QPointF(x, top), text});
}

const QImage& PageWidget::canvas()
{
    drawPendingTexts();
    return canvas_;
}

void PageWidget::drawPendingTexts()
{
    if (pending_.isEmpty()) {
        return;
    }
    QPainter painter(&canvas_);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    for (const PendingText& item : std::as_const(pending_)) {
        painter.drawStaticText(item.topLeft, laidOut(item.text));
    }
    pending_.clear();
}

const QStaticText& PageWidget::laidOut(const QString& text)
{
    makeRoomFor(layouts_, text);
    auto found = layouts_.find(text);
    if (found == layouts_.end()) {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        layout.setPerformanceHint(QStaticText::AggressiveCaching);
        layout.prepare(QTransform(), font_);
        found = layouts_.insert(text, layout);
    }
    return *found;
}

void PageWidget::advance(qreal, qreal) {}

void PageWidget::endLine()
{
    ++line_;
}

void PageWidget::clear()
{
    line_ = 0;
    pending_.clear();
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
    drawPendingTexts();
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_, event->rect());
}

void PageWidget::resizeEvent(QResizeEvent*)
{
    // The window has a fixed size, so this happens once, when it is laid out; keep what
    // is drawn so far.
    drawPendingTexts();
    QImage grown(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    grown.fill(Qt::black);
    {
        QPainter painter(&grown);
        painter.drawImage(0, 0, canvas_);
    }
    canvas_ = grown;
}

} // namespace kalvurem
