#pragma once

namespace kalvurem {

class Printer;
struct SeasonState;

// The set-up page: the tournament name, the points rules and the season length, then each
// club in club-number order with its three strengths under "MultiB", "OB" and "DB". Values
// start at column 35 and the strengths at columns 35, 45 and 55; a club name that runs
// past column 35 pushes its numbers onto the next line. Prints from where the printer
// stands; clearing the page first is the caller's part.
void printSetupPage(Printer& printer, const SeasonState& season);

} // namespace kalvurem
