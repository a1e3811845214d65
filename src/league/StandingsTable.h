#pragma once

namespace kalvurem {

class Printer;
struct SeasonState;

// One line of the standings table: the club held in the display slot, with its rank,
// name, previous rank, record, goals and points at the table's fixed columns. A name too
// long for its gap pushes the rest of the line onto the next one, from column 29 on.
void printStandingsLine(Printer& printer, const SeasonState& season, int displaySlot);

} // namespace kalvurem
