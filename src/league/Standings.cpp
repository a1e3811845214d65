#include "league/Standings.h"

#include "league/NumberText.h"
#include "league/SeasonState.h"

namespace kalvurem {

namespace {

// Goal counts line up in the table only if every count below 10 takes as many characters
// as one of two digits.
QString paddedGoalText(const Number& goals)
{
    const QString text = numberText(goals);
    return goals < 10 ? QChar(' ') + text : text;
}

// Only the two-point rule keeps minus points in the table; under any other rule they say
// nothing a reader of the points column does not already see.
bool minusPointsShown(const SeasonState& s)
{
    return s.PS == 2 && s.PU == 1;
}

void computeMinusPoints(SeasonState& s)
{
    const bool shown = minusPointsShown(s);
    for (int i = 1; i <= s.Teams; ++i) {
        s.Minuspunkte[i] = s.Spieltag * s.PS - s.Punkte[i];
        s.MinuspunkteText[i] = shown ? QChar('-') + numberText(s.Minuspunkte[i]) : QString();
    }
}

void computeGoalTexts(SeasonState& s)
{
    for (int i = 1; i <= s.Teams; ++i) {
        s.Tordifferenz[i] = s.Tore[i] - s.Gegentore[i];
        s.ToreText[i] = paddedGoalText(s.Tore[i]);
        s.GegentoreText[i] = paddedGoalText(s.Gegentore[i]);
    }
}

// Every test is strict and the club number settles what the counts leave equal, so of two
// different clubs exactly one ranks above the other, and no club above itself.
bool ranksAbove(const SeasonState& s, int i, int j)
{
    if (s.Punkte[i] != s.Punkte[j]) {
        return s.Punkte[i] > s.Punkte[j];
    }
    if (s.Tordifferenz[i] != s.Tordifferenz[j]) {
        return s.Tordifferenz[i] > s.Tordifferenz[j];
    }
    if (s.Tore[i] != s.Tore[j]) {
        return s.Tore[i] > s.Tore[j];
    }
    return i < j;
}

// Each club counts the clubs it ranks above: Teams - 1 for the leader, 0 for the last.
// The counts are all different, so they place the clubs without a sort.
void countRanks(SeasonState& s)
{
    for (int i = 1; i <= s.Teams; ++i) {
        s.Platz[i] = 0;
    }
    for (int i = 1; i <= s.Teams; ++i) {
        for (int j = 1; j <= s.Teams; ++j) {
            if (ranksAbove(s, i, j)) {
                ++s.Platz[i];
            }
        }
    }
}

// The display slots lie above every club entry, so no copy overwrites a club that a later
// club still reads. With 8 clubs they do overlap club entries 9 to 12, which is where a
// later 12-club season finds the copied names.
void copyIntoDisplaySlots(SeasonState& s)
{
    for (int i = 1; i <= s.Teams; ++i) {
        const int slot = 2 * s.Teams - s.Platz[i];
        s.Platz[i] = static_cast<Int16>(slot);
        s.TeamName[slot] = s.TeamName[i];
        s.Siege[slot] = s.Siege[i];
        s.Unentschieden[slot] = s.Unentschieden[i];
        s.Niederlagen[slot] = s.Niederlagen[i];
        s.Tordifferenz[slot] = s.Tordifferenz[i];
        s.ToreText[slot] = s.ToreText[i];
        s.GegentoreText[slot] = s.GegentoreText[i];
        s.Punkte[slot] = s.Punkte[i];
        s.MinuspunkteText[slot] = s.MinuspunkteText[i];
        // The rank the club held before this match day, read before it is replaced.
        s.VorplatzText[slot] = s.PlatzText[i];
        s.PlatzText[i] = numberText(static_cast<double>(slot - s.Teams));
    }
}

} // namespace

void rankStandings(SeasonState& season)
{
    computeMinusPoints(season);
    computeGoalTexts(season);
    countRanks(season);
    copyIntoDisplaySlots(season);
}

} // namespace kalvurem
