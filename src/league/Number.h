#pragma once

#include <optional>

namespace kalvurem {

// Most counts, strengths and settings of the season are Numbers: they hold whole or
// fractional values and remember whether they were ever given one. A Number that was
// never set counts as 0 in arithmetic and comparisons, but prints as nothing at all.
class Number
{
public:
    constexpr Number() = default;
    constexpr Number(double value) : value_(value) {} // NOLINT: a Number is assigned like a double

    constexpr bool isSet() const { return value_.has_value(); }
    constexpr double value() const { return value_.value_or(0.0); }
    constexpr operator double() const { return value(); } // NOLINT: arithmetic reads it as 0

    constexpr Number& operator+=(double amount)
    {
        value_ = value() + amount;
        return *this;
    }

private:
    std::optional<double> value_;
};

} // namespace kalvurem
