#include "league/ColumnFitMeter.h"

#include <algorithm>
#include <cmath>

namespace kalvurem {

namespace {

// Wider than any text between two column moves of the pages measured here. A power of two,
// so column starts are exact and a gap's width comes back without rounding.
constexpr qreal wideColumn = 65536;

} // namespace

ColumnFitMeter::ColumnFitMeter(TextWidth textWidth) : textWidth_(std::move(textWidth)) {}

qreal ColumnFitMeter::columnWidth() const
{
    return wideColumn;
}

qreal ColumnFitMeter::textWidth(const QString& text) const
{
    return textWidth_(text);
}

void ColumnFitMeter::put(qreal, const QString&) {}

void ColumnFitMeter::advance(qreal fromX, qreal toX)
{
    const qreal gapStart = std::floor(fromX / wideColumn) * wideColumn;
    const qreal columns = std::round((toX - gapStart) / wideColumn);
    if (columns >= 1) {
        narrowest_ = std::max(narrowest_, (fromX - gapStart) / columns);
    }
}

void ColumnFitMeter::endLine() {}

} // namespace kalvurem
