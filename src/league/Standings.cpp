#include "Standings.h"

#include "SeasonState.h"

namespace kalvurem {

void rankStandings(SeasonState&) {}

} // namespace kalvurem
