#include "platform/TimeOfDayRandom.h"

#include <QDateTime>
#include <chrono>

namespace kalvurem {

namespace {

std::uint64_t nanosecondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto sinceMidnightUtc = duration_cast<nanoseconds>(now) % days(1);
    // Local time of day, as a player's clock reads it.
    const auto offset = seconds(QDateTime::currentDateTime().offsetFromUtc());
    return static_cast<std::uint64_t>(
        (sinceMidnightUtc + duration_cast<nanoseconds>(offset) + days(1)).count() %
        duration_cast<nanoseconds>(days(1)).count());
}

} // namespace

TimeOfDayRandom::TimeOfDayRandom()
{
    reseedFromTimeOfDay();
}

void TimeOfDayRandom::reseedFromTimeOfDay()
{
    const std::uint64_t time = nanosecondsSinceMidnight();
    const std::uint64_t count = ++reseeds_;
    std::seed_seq sequence{static_cast<std::uint32_t>(time), static_cast<std::uint32_t>(time >> 32),
                           static_cast<std::uint32_t>(count),
                           static_cast<std::uint32_t>(count >> 32)};
    engine_.seed(sequence);
}

void TimeOfDayRandom::reseed(std::uint64_t seed)
{
    std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                           static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

float TimeOfDayRandom::next()
{
    // The top 24 bits fill a float's mantissa exactly, so the result is uniform over
    // [0, 1) and can never round up to 1.
    constexpr float scale = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * scale;
}

} // namespace kalvurem
