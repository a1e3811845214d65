#pragma once

#include "league/Number.h"
#include "league/SeasonState.h"

#include <QString>
#include <vector>

namespace kalvurem {

class FixtureFile;
class RandomSource;

// How one side's goals follow from its random number: the number is doubled above a
// threshold, so a rare number gives a high score, then scaled.
struct GoalRule
{
    double doubledAbove;
    double scale;
};

// The home side doubles more often and scales higher: home advantage.
inline constexpr GoalRule homeGoalRule{0.955, 3.5};
inline constexpr GoalRule awayGoalRule{0.975, 3.1};

// The goals a side scores with its attack against the other side's defence; never
// below 0.
double goalsFrom(const GoalRule& rule, float random, double attackMultiplier, double attackBase,
                 float opposingDefence);

// A pairing of one match day, by club numbers that index the club tables.
struct Pairing
{
    int home = 0;
    int away = 0;
};

// The pairings of a match day as read from the fixture file, or why they could not be.
struct MatchDayPairings
{
    std::vector<Pairing> pairings;
    QString error; // empty when every pairing was read
};

// Reads the next match day's pairings and checks that every club number indexes the club
// tables. On failure the file is put back where the day began, and the error names the
// file, the match day and the problem.
MatchDayPairings readMatchDayPairings(FixtureFile* file, const QString& path, int pairs,
                                      double matchDay);

// One result line as it was printed at its moment of the match day: a club that a faulty
// file pairs twice shows its goals of that pairing, not of its last one.
struct ResultLine
{
    QString homeName;
    QString awayName;
    Number homeGoals;
    Number awayGoals;
};

// A match day fully played: the season after it, ranked, and its result lines in order.
struct PlayedMatchDay
{
    SeasonState season;
    std::vector<ResultLine> lines;
};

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
