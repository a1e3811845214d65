#pragma once

#include "league/Pairing.h"
#include "league/PlayedMatchDay.h"

#include <vector>

namespace kalvurem {

class RandomSource;

// Plays a match day on a copy of the season, so that a day that cannot be finished
// leaves the season as it was.
class MatchDayCalculator
{
public:
    explicit MatchDayCalculator(RandomSource& random) : random_(random) {}

    PlayedMatchDay play(const SeasonState& before, const std::vector<Pairing>& pairings);

private:
    void playPairing(SeasonState& s, const Pairing& pairing, int index,
                     std::vector<ResultLine>& lines);

    RandomSource& random_;
};

} // namespace kalvurem
