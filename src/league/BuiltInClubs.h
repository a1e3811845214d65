#pragma once

#include <QString>
#include <array>

namespace kalvurem {

struct SeasonState;

// The twelve clubs that play until a team file is loaded, in club-number order. Each name
// is padded with blanks to 18 characters, so the columns of every page line up.
const std::array<QString, 12>& builtInClubNames();

// Puts the built-in clubs into club entries 1 to 12, every strength 1.
void putBuiltInClubs(SeasonState& s);

} // namespace kalvurem
