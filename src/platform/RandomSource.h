#pragma once

namespace kalvurem {

// The pseudo-random numbers that decide the scores.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // Starts a fresh sequence seeded from the time of day.
    virtual void reseedFromTimeOfDay() = 0;
    // The next number of the sequence, uniform in [0, 1).
    virtual float next() = 0;
};

} // namespace kalvurem
