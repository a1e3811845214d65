#pragma once

namespace kalvurem {

struct SeasonState;

// The closing steps of a match day: minus points and goal texts, the ranking of clubs
// 1 to Teams, and the ranked copy in the display slots that the table prints.
void rankStandings(SeasonState& season);

} // namespace kalvurem
