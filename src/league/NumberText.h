#pragma once

#include "league/Number.h"

#include <QString>
#include <cstdint>

namespace kalvurem {

// A number as the pages and files show it: a blank, or a minus sign when it is negative,
// then its digits, with no trailing blank. Whole values show no decimal point; a
// fractional value shows the shortest digits that read back as the same value in the
// precision it is stored in (so a single-precision 0.1 reads 0.1, not 0.100000001).
QString numberText(double value);
QString numberText(float value);
inline QString numberText(std::int16_t value)
{
    return numberText(static_cast<double>(value));
}
inline QString numberText(const Number& value)
{
    return numberText(value.value());
}

// A number printed as an item: its number text and one trailing blank. A Number that was
// never given a value prints nothing at all.
QString numberItem(double value);
QString numberItem(float value);
inline QString numberItem(std::int16_t value)
{
    return numberItem(static_cast<double>(value));
}
QString numberItem(const Number& value);

} // namespace kalvurem
