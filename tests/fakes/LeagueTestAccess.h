#pragma once

#include "league/League.h"

namespace kalvurem {

// The season state open for writing, so a test can arrange records in the middle of a
// season that no operation of the league sets directly. Settings go through the league's
// own operations, as the window's handlers do.
class LeagueTestAccess
{
public:
    static SeasonState& season(League& league) { return league.s_; }
};

} // namespace kalvurem
