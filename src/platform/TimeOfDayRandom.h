#pragma once

#include "platform/RandomSource.h"

#include <cstdint>
#include <random>

namespace kalvurem {

// Mersenne Twister reseeded from the time of day at the clock's full resolution. A reseed
// counter goes into the seed as well, so two reseeds within one clock tick still start
// different sequences.
class TimeOfDayRandom final : public RandomSource
{
public:
    TimeOfDayRandom();

    void reseedFromTimeOfDay() override;
    float next() override;

    // Starts the sequence that the given seed determines; lets a run be replayed.
    void reseed(std::uint64_t seed);

private:
    std::mt19937 engine_;
    std::uint64_t reseeds_ = 0;
};

} // namespace kalvurem
