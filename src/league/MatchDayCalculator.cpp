#include "league/MatchDayCalculator.h"

#include "league/GoalRule.h"
#include "league/Standings.h"
#include "platform/RandomSource.h"

#include <cmath>

namespace kalvurem {

namespace {

Int16 toInt16(double value)
{
    return static_cast<Int16>(std::lrint(value));
}

} // namespace

PlayedMatchDay MatchDayCalculator::play(const SeasonState& before,
                                        const std::vector<Pairing>& pairings)
{
    PlayedMatchDay day{before, {}};
    SeasonState& s = day.season;
    s.Spieltag = s.Spieltag + 1;
    for (std::size_t i = 0; i < pairings.size(); ++i) {
        playPairing(s, pairings[i], static_cast<int>(i) + 1, day.lines);
    }
    rankStandings(s);
    return day;
}

void MatchDayCalculator::playPairing(SeasonState& s, const Pairing& pairing, int index,
                                     std::vector<ResultLine>& lines)
{
    const int home = pairing.home;
    const int away = pairing.away;
    s.Heim = home;
    s.Gast = away;
    s.Paarung[index] = static_cast<Int16>(home);
    s.Paarung[index + s.pairsPerMatchDay()] = static_cast<Int16>(away);

    // The home number is drawn before the away number, and the tie-break number only
    // when one is due: the order in which the sequence is used decides the scores.
    s.SpielTore[home] =
        goalsFrom(homeGoalRule, random_.next(), s.MultiB[home], s.OB[home], s.DB[away]);
    s.SpielTore[away] =
        goalsFrom(awayGoalRule, random_.next(), s.MultiB[away], s.OB[away], s.DB[home]);
    if (s.PU == 0 && s.SpielTore[home] == s.SpielTore[away]) {
        if (random_.next() > 0.5) {
            s.SpielTore[home] += 1;
        } else {
            s.SpielTore[away] += 1;
        }
    }
    // Read back after both sides are set: a club paired with itself scores its away goals.
    const double homeGoals = s.SpielTore[home];
    const double awayGoals = s.SpielTore[away];
    lines.push_back({s.TeamName[home], s.TeamName[away], s.SpielTore[home], s.SpielTore[away]});

    if (homeGoals > awayGoals) {
        s.Punkte[home] = toInt16(s.Punkte[home] + s.PS);
        s.Siege[home] += 1;
        s.Niederlagen[away] += 1;
    } else if (homeGoals < awayGoals) {
        s.Punkte[away] = toInt16(s.Punkte[away] + s.PS);
        s.Siege[away] += 1;
        s.Niederlagen[home] += 1;
    } else {
        s.Punkte[home] = toInt16(s.Punkte[home] + s.PU);
        s.Punkte[away] = toInt16(s.Punkte[away] + s.PU);
        s.Unentschieden[home] += 1;
        s.Unentschieden[away] += 1;
    }

    s.Tore[home] += homeGoals;
    s.Gegentore[home] += awayGoals;
    s.Tore[away] += awayGoals;
    s.Gegentore[away] += homeGoals;
}

} // namespace kalvurem
