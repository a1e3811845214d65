/*
 * Builds number texts from a sign position and the shortest exact digits, with separate float and
 * double paths so that each value keeps its own precision.
 */
#include "league/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kalvurem {

namespace {

template <typename Real> QString digits(Real magnitude)
{
    // Fixed notation with the shortest digits that round-trip in Real's own precision.
    std::array<char, 400> buffer{};
    // The buffer holds any finite double: the largest needs 309 digits, and the tiniest fractions
    // stay below 400 characters.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

template <typename Real> QString signedDigits(Real value)
{
    // Tested first, because a NaN would fail the sign comparison and reach the digit conversion.
    if (std::isnan(value)) {
        return QStringLiteral(" NaN");
    }
    // -0 is not below zero: it prints as 0.
    const QChar sign = value < 0 ? QChar('-') : QChar(' ');
    return sign + digits(std::fabs(value));
}

} // namespace

QString numberText(double value)
{
    return signedDigits(value);
}
QString numberText(float value)
{
    return signedDigits(value);
}

QString numberItem(double value)
{
    return numberText(value) + QChar(' ');
}
QString numberItem(float value)
{
    return numberText(value) + QChar(' ');
}
// Unset gives an empty string without even the blanks, whereas a Number set to 0 gives " 0 ".
QString numberItem(const Number& value)
{
    return value.isSet() ? numberItem(value.value()) : QString();
}

} // namespace kalvurem
