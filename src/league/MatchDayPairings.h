#pragma once

#include "league/Pairing.h"
#include "platform/Outcome.h"

#include <QString>
#include <vector>

namespace kalvurem {

class FixtureFile;

// Reads the next match day's pairings and checks that every club number indexes the club
// tables. On failure the file is put back where the day began, and the message names the
// file, the match day and the problem. A null file is refused as not open.
Result<std::vector<Pairing>> readMatchDayPairings(FixtureFile* file, const QString& path, int pairs,
                                                  double matchDay);

} // namespace kalvurem
