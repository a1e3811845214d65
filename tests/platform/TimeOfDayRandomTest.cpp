/*
 * Checks that the numbers lie in their range, that two reseeds from the clock differ and that a
 * fixed seed replays its sequence.
 */
#include "platform/TimeOfDayRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace kalvurem;

namespace {

std::vector<float> firstNumbers(RandomSource& random, int count)
{
    std::vector<float> numbers(static_cast<std::size_t>(count));
    std::generate(numbers.begin(), numbers.end(), [&random] { return random.next(); });
    return numbers;
}

} // namespace

TEST(TimeOfDayRandom, NumbersStayWithinZeroIncludedAndOneExcluded)
{
    TimeOfDayRandom random;
    random.reseed(7);
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Evenly spread numbers would put about 200 of the 200000 below 0.001 and as many above 0.999;
    // the fixed seed keeps the outcome the same on each run.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(TimeOfDayRandom, ReseedsWithinOneClockTickStillStartDifferentSequences)
{
    TimeOfDayRandom random;
    random.reseedFromTimeOfDay();
    const std::vector<float> first = firstNumbers(random, 6);
    // Nothing waits between the two reseeds, so the clock may well read the same for both.
    random.reseedFromTimeOfDay();
    const std::vector<float> second = firstNumbers(random, 6);
    EXPECT_NE(first, second);
}

TEST(TimeOfDayRandom, AFixedSeedReplaysTheSameSequence)
{
    TimeOfDayRandom random;
    random.reseed(2024);
    const std::vector<float> first = firstNumbers(random, 20);
    random.reseed(2024);
    EXPECT_EQ(firstNumbers(random, 20), first);
}
