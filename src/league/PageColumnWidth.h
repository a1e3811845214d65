#pragma once

#include "league/ColumnFitMeter.h"

namespace kalvurem {

// The page's one column width for a font whose texts are as wide as textWidth says: the
// narrowest at which every page the game prints keeps each text before the next column
// move, for every value a season of the built-in clubs reaches. That is the standings
// table at its widest, the set-up page and the match-day result lines; what ends a line
// has only the page's edge after it. Narrowest, so that the table's last column, which
// has nothing to its right but the edge, starts as far left as it can.
qreal fittingColumnWidth(const ColumnFitMeter::TextWidth& textWidth);

} // namespace kalvurem
