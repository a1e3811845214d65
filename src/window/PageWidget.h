#pragma once

#include "PrintTarget.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPixmap>
#include <QWidget>

namespace kalvurem {

// The main window's drawing surface. What the league prints is drawn into a persistent
// image, so it survives the window being covered, and clearing brings back the bare
// background picture. Text goes straight onto the picture, black, with no fill.
class PageWidget final : public QWidget, public PageSurface
{
    Q_OBJECT

public:
    PageWidget(const QPixmap& background, const QFont& font, QWidget* parent = nullptr);

    qreal columnWidth() const override;
    qreal textWidth(const QString& text) const override;
    void put(qreal x, const QString& text) override;
    void advance(qreal fromX, qreal toX) override;
    void endLine() override;
    void clear() override;

    // What the surface shows now, for tests and screenshots.
    const QImage& canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintBackground();

    QPixmap background_;
    QFont font_;
    QFontMetricsF metrics_;
    QImage canvas_;
    int line_ = 0;
};

} // namespace kalvurem
