#pragma once

#include <functional>

namespace kalvurem {

struct SeasonState;

// Standings of the built-in clubs that between them show every value a season of 22 match
// days can put in each column of the table: ranks and previous ranks 1 to 12, 0 to 22
// wins, draws and losses, goal totals 0 to 132 and goal differences -132 to 132, points 0
// to 66 and, under the two-point rule, minus points 0 to 44. The records need not add up:
// what matters is how wide each column's texts get. Each standings is ranked as after a
// match day, so its display slots are ready to print.
void forEachReachableStandings(const std::function<void(const SeasonState&)>& visit);

} // namespace kalvurem
