#pragma once

#include <QString>
#include <array>

namespace kalvurem {

// The twelve clubs that play until a team file is loaded, in club-number order. Each name
// is padded with blanks to 18 characters, so the columns of every page line up.
const std::array<QString, 12>& builtInClubNames();

} // namespace kalvurem
