#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace kalvurem {

// A per-club array indexed from 0 to Last, both included, as the season's tables are
// declared. Index 0 exists but never belongs to a club. Every access is checked: an
// index outside the bounds throws instead of touching memory that is not there.
template <typename T, int Last> class Slots
{
public:
    static constexpr int last = Last;

    T& operator[](int index) { return values_[checked(index)]; }
    const T& operator[](int index) const { return values_[checked(index)]; }

    static constexpr bool contains(int index) { return index >= 0 && index <= Last; }

private:
    static std::size_t checked(int index)
    {
        if (!contains(index)) {
            throw std::out_of_range("index " + std::to_string(index) + " outside 0 to " +
                                    std::to_string(Last));
        }
        return static_cast<std::size_t>(index);
    }

    std::array<T, Last + 1> values_{};
};

} // namespace kalvurem
