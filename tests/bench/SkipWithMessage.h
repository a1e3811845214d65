#pragma once

#include <QString>
#include <benchmark/benchmark.h>

#include <string>

namespace kalvurem::testing {

// Stops the benchmark and shows why: the game's own message for what it refused.
inline void skipWithMessage(benchmark::State& state, const QString& message)
{
    // Kept beyond the call: older versions of the library hold on to the pointer.
    static std::string kept;
    kept = message.toStdString();
    state.SkipWithError(kept.c_str());
}

} // namespace kalvurem::testing
