#include "league/ReachableStandings.h"

#include "league/BuiltInClubs.h"
#include "league/SeasonState.h"
#include "league/Standings.h"

#include <QList>
#include <algorithm>
#include <cstdlib>

namespace kalvurem {

namespace {

constexpr int clubs = 12;
constexpr int matchDays = 22;
// The built-in clubs' strengths are all 1, so a side's goals stay below
// 3.5 x 2 x 1 + 1 - 1 = 7 in every match.
constexpr int mostGoalsInAMatch = 6;
constexpr int mostGoals = matchDays * mostGoalsInAMatch;

struct Record
{
    int goals = 0;
    int conceded = 0;
    int results = 0; // wins, draws and losses alike
    int points = 0;
};

void rankInTwelves(SeasonState& s, const QList<Record>& records,
                   const std::function<void(const SeasonState&)>& visit)
{
    for (qsizetype first = 0; first < records.size(); first += clubs) {
        for (int club = 1; club <= clubs; ++club) {
            const Record record = records.value(first + club - 1);
            s.Tore[club] = record.goals;
            s.Gegentore[club] = record.conceded;
            s.Siege[club] = record.results;
            s.Unentschieden[club] = record.results;
            s.Niederlagen[club] = record.results;
            s.Punkte[club] = static_cast<Int16>(record.points);
        }
        rankStandings(s);
        visit(s);
    }
}

} // namespace

void forEachReachableStandings(const std::function<void(const SeasonState&)>& visit)
{
    SeasonState s;
    s.Teams = clubs;
    s.Spieltag = matchDays;
    s.Spieltage = matchDays;
    s.PU = 1;
    const auto& names = builtInClubNames();
    for (int club = 1; club <= clubs; ++club) {
        s.TeamName[club] = names[static_cast<std::size_t>(club - 1)];
    }

    // Under the two-point rule every goal total and difference, with the counts and the
    // points (and so the minus points) following them up to their bounds.
    QList<Record> twoPointRecords;
    for (int difference = -mostGoals; difference <= mostGoals; ++difference) {
        const int size = std::abs(difference);
        twoPointRecords.append({std::max(difference, 0), std::max(-difference, 0),
                                std::min(size, matchDays), std::min(size, 2 * matchDays)});
    }
    s.PS = 2;
    rankInTwelves(s, twoPointRecords, visit);

    // Only three points for a win reach beyond 44 points.
    QList<Record> threePointRecords;
    for (int points = 2 * matchDays + 1; points <= 3 * matchDays; ++points) {
        threePointRecords.append({0, 0, 0, points});
    }
    s.PS = 3;
    rankInTwelves(s, threePointRecords, visit);
}

} // namespace kalvurem
