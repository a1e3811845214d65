#pragma once

#include "platform/RandomSource.h"

#include <QList>
#include <stdexcept>

namespace kalvurem::testing {

// Random numbers from a script, so a test decides every score. Running out of numbers is
// a fault of the test, not a quiet zero.
class ScriptedRandom final : public RandomSource
{
public:
    QList<float> numbers;
    // When set, the script never runs out: this number follows the scripted ones.
    float fallback = -1.0f;
    int reseeds = 0;

    void reseedFromTimeOfDay() override { ++reseeds; }
    float next() override
    {
        if (!numbers.isEmpty()) {
            return numbers.takeFirst();
        }
        if (fallback >= 0.0f) {
            return fallback;
        }
        throw std::logic_error("scripted random numbers ran out");
    }
};

} // namespace kalvurem::testing
