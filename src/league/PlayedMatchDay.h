#pragma once

#include "league/ResultLine.h"
#include "league/SeasonState.h"

#include <vector>

namespace kalvurem {

// A match day fully played: the season after it, ranked, and its result lines in order.
struct PlayedMatchDay
{
    SeasonState season;
    std::vector<ResultLine> lines;
};

} // namespace kalvurem
