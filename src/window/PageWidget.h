#pragma once

#include "league/PageSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QStaticText>
#include <QWidget>

namespace kalvurem {

// The main window's drawing surface. What the league prints is drawn into a persistent
// image, so it survives the window being covered, and clearing brings back the bare
// background picture. Text goes straight onto the picture, black, with no fill.
//
// A page is a few hundred short texts printed in one go, so they are collected and drawn
// together with one painter when the page is next shown; texts laid out once are kept, as
// the same names and numbers come back on every match day.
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
    const QImage& canvas();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PendingText
    {
        QPointF topLeft;
        QString text;
    };

    void paintBackground();
    void drawPendingTexts();
    const QStaticText& laidOut(const QString& text);

    QPixmap background_;
    QFont font_;
    QFontMetricsF metrics_;
    QImage canvas_;
    int line_ = 0;
    QList<PendingText> pending_;
    QHash<QString, QStaticText> layouts_;
    mutable QHash<QString, qreal> widths_;
    qreal columnWidth_;
    qreal lineHeight_;
};

} // namespace kalvurem
