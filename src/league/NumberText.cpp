#include "league/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kalvurem {

namespace {

// Room for the digits: a double's longest fixed notation, that of its smallest subnormal
// value, takes some 330 characters.
constexpr std::size_t digitRoom = 400;

// The number text, followed by one blank when it is printed as an item, made in a single
// string: pages print hundreds of numbers, and every piece joined on afterwards would cost
// a string of its own.
template <typename Real> QString signedDigits(Real value, bool asItem)
{
    if (std::isnan(value)) {
        return asItem ? QStringLiteral(" NaN ") : QStringLiteral(" NaN");
    }
    // The sign, the digits and the item's blank.
    std::array<char, 1 + digitRoom + 1> buffer;
    // -0 is not below zero: it prints as 0.
    buffer[0] = value < 0 ? '-' : ' ';
    // Fixed notation with the shortest digits that round-trip in Real's own precision.
    char* const digits = buffer.data() + 1;
    char* end =
        std::to_chars(digits, digits + digitRoom, std::fabs(value), std::chars_format::fixed).ptr;
    if (asItem) {
        *end++ = ' ';
    }
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

} // namespace

QString numberText(double value)
{
    return signedDigits(value, false);
}
QString numberText(float value)
{
    return signedDigits(value, false);
}

QString numberItem(double value)
{
    return signedDigits(value, true);
}
QString numberItem(float value)
{
    return signedDigits(value, true);
}
QString numberItem(const Number& value)
{
    return value.isSet() ? numberItem(value.value()) : QString();
}

} // namespace kalvurem
