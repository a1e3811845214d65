#include "league/Printer.h"

#include "league/NumberText.h"

#include <algorithm>
#include <cmath>

namespace kalvurem {

namespace {

// Drawn widths are fractional on the page; a position within this distance of a column
// start counts as standing at it.
constexpr qreal tolerance = 1e-6;

} // namespace

Printer& Printer::text(const QString& text)
{
    if (!text.isEmpty()) {
        target_.put(x_, text);
        x_ += target_.textWidth(text);
    }
    return *this;
}

Printer& Printer::number(const Number& value)
{
    return text(numberItem(value));
}
Printer& Printer::number(double value)
{
    return text(numberItem(value));
}
Printer& Printer::number(float value)
{
    return text(numberItem(value));
}
Printer& Printer::number(std::int16_t value)
{
    return text(numberItem(value));
}

qreal Printer::columnStart(int column) const
{
    return (std::max(column, 1) - 1) * target_.columnWidth();
}

void Printer::moveTo(qreal x)
{
    target_.advance(x_, x);
    x_ = x;
}

Printer& Printer::zone()
{
    const qreal zone = zoneWidth * target_.columnWidth();
    // A position that stands exactly at a zone start moves on to the next one.
    const qreal zonesPassed = std::floor((x_ + tolerance) / zone);
    moveTo((zonesPassed + 1) * zone);
    return *this;
}

Printer& Printer::column(int column)
{
    const qreal start = columnStart(column);
    if (x_ > start + tolerance) {
        endLine();
    }
    if (start > x_) {
        moveTo(start);
    }
    return *this;
}

Printer& Printer::endLine()
{
    target_.endLine();
    x_ = 0;
    return *this;
}

} // namespace kalvurem
