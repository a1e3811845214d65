#pragma once

#include <cstdio>
#include <cstdlib>

namespace kalvurem::testing {

// What a fuzz target holds true of every input. A failure aborts, so the fuzzer keeps the
// input that broke it; assert() would be compiled out of the optimised build it runs.
inline void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

} // namespace kalvurem::testing
