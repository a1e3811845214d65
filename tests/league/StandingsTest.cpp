/*
 * Checks how rankStandings orders clubs and builds the table from their records. The tests take an
 * eight-club season from a started league, set points, goals or the match day, rank it and read
 * the result. Indexes 1 to Teams of the state's arrays hold the clubs, and Teams + 1 to 2 * Teams
 * hold the same columns in table order. A ranking also leaves rank texts that the next one shows
 * as previous ranks, so the order of calls matters.
 */
#include "league/Standings.h"
#include "fakes/LeagueRig.h"
#include "fakes/TestNames.h"
#include "league/SeasonState.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace kalvurem;

namespace {

struct Record
{
    int points = 0;
    int goals = 0;
    int conceded = 0;
};

// A season of 8 clubs named "Club 1" to "Club 8", with the records a reset leaves, playing
// match day 1.
SeasonState eightClubs()
{
    kalvurem::testing::LeagueRig rig;
    rig.league.startUp();
    // Copied out because the rig ends with this function. Start-up has to run first, as the values
    // set below replace some of what it leaves.
    SeasonState s = rig.s;
    s.Teams = 8;
    s.Spieltag = 1;
    for (int i = 1; i <= 8; ++i) {
        s.TeamName[i] = QStringLiteral("Club %1").arg(i);
    }
    return s;
}

// Sets just what decides the order. Wins, draws and losses stay as they are, so a test that checks
// those columns must fill them itself.
void give(SeasonState& s, int club, Record record)
{
    s.Punkte[club] = static_cast<Int16>(record.points);
    s.Tore[club] = record.goals;
    s.Gegentore[club] = record.conceded;
}

struct TieBreakCase
{
    const char* rule;
    Record club1;
    Record club2;
    int leader;
};

// gtest finds a printer through the argument's type, so it must stay in the struct's namespace;
// otherwise a failure would show raw bytes.
void PrintTo(const Record& r, std::ostream* out)
{
    *out << r.points << " points, " << r.goals << ":" << r.conceded;
}

void PrintTo(const TieBreakCase& c, std::ostream* out)
{
    *out << c.rule << " (club 1 ";
    PrintTo(c.club1, out);
    *out << ", club 2 ";
    PrintTo(c.club2, out);
    *out << ", club " << c.leader << " leads)";
}

class RankingOrder : public ::testing::TestWithParam<TieBreakCase>
{
};

} // namespace

// Clubs 3 to 8 stay on 0 points and 0:0 goals, below both clubs of the case.
TEST_P(RankingOrder, PutsTheBetterOfTwoClubsFirst)
{
    const TieBreakCase& c = GetParam();
    SeasonState s = eightClubs();
    give(s, 1, c.club1);
    give(s, 2, c.club2);

    rankStandings(s);

    const int other = c.leader == 1 ? 2 : 1;
    EXPECT_EQ(s.TeamName[9], QStringLiteral("Club %1").arg(c.leader)) << c.rule;
    EXPECT_EQ(s.TeamName[10], QStringLiteral("Club %1").arg(other)) << c.rule;
    // Platz holds the display slot, not the rank: first place among eight clubs is 8 + 1 = 9.
    EXPECT_EQ(s.Platz[c.leader], 9);
    EXPECT_EQ(s.Platz[other], 10);
}

// Points count first, then goal difference, then goals scored, then the lower club number. In the
// third case 2:0 (+2) beats 5:4 (+1); in the fifth 3:1 and 5:3 are both +2, so 5 goals beat 3. The
// first three rules appear with either club leading, so club order alone cannot satisfy them.
INSTANTIATE_TEST_SUITE_P(
    TieBreaks, RankingOrder,
    ::testing::Values(
        TieBreakCase{"more points beat a better goal difference", {3, 1, 5}, {2, 9, 0}, 1},
        TieBreakCase{"fewer points lose to a worse goal difference", {2, 9, 0}, {3, 1, 5}, 2},
        TieBreakCase{"equal points: better difference beats more goals", {4, 2, 0}, {4, 5, 4}, 1},
        TieBreakCase{
            "equal points: worse difference loses to fewer goals", {4, 5, 4}, {4, 2, 0}, 2},
        TieBreakCase{"equal points and difference: more goals first", {4, 3, 1}, {4, 5, 3}, 2},
        TieBreakCase{"equal points and difference: fewer goals second", {4, 5, 3}, {4, 3, 1}, 1},
        TieBreakCase{"all three equal: lower club number first", {4, 3, 1}, {4, 3, 1}, 1}),
    kalvurem::testing::namedBy(&TieBreakCase::rule));

TEST(Ranking, ListsClubsLevelInEverythingInClubNumberOrder)
{
    SeasonState s = eightClubs();

    rankStandings(s);

    for (int rank = 1; rank <= 8; ++rank) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(s.TeamName[8 + rank], QStringLiteral("Club %1").arg(rank));
        EXPECT_EQ(s.Platz[rank], 8 + rank);
        EXPECT_EQ(s.PlatzText[rank], QStringLiteral(" %1").arg(rank));
    }
}

TEST(Ranking, CopiesEveryTableColumnOfAClubIntoItsDisplaySlot)
{
    SeasonState s = eightClubs();
    // The table now fills slots 13 to 24. Match day 3 puts the points a club could have won at 2 *
    // 3 = 6.
    s.Teams = 12;
    s.Spieltag = 3;
    for (int i = 9; i <= 12; ++i) {
        s.TeamName[i] = QStringLiteral("Club %1").arg(i);
    }
    // Club 7 leads: 2 wins, 1 draw, 7:2 goals.
    give(s, 7, {5, 7, 2});
    s.Siege[7] = 2;
    s.Unentschieden[7] = 1;
    // Club 12 is last: 3 losses, 0:11 goals.
    give(s, 12, {0, 0, 11});
    s.Niederlagen[12] = 3;

    rankStandings(s);

    EXPECT_EQ(s.Platz[7], 13);
    EXPECT_EQ(s.TeamName[13], "Club 7");
    EXPECT_EQ(s.Siege[13], 2);
    EXPECT_EQ(s.Unentschieden[13], 1);
    EXPECT_EQ(s.Niederlagen[13], 0);
    EXPECT_EQ(s.Tordifferenz[13], 5);
    EXPECT_EQ(s.ToreText[13], "  7");
    EXPECT_EQ(s.GegentoreText[13], "  2");
    EXPECT_EQ(s.Punkte[13], 5);
    // 6 possible less 5 won leaves 1; club 12 has won none and shows all 6.
    EXPECT_EQ(s.MinuspunkteText[13], "- 1");
    EXPECT_EQ(s.PlatzText[7], " 1");

    EXPECT_EQ(s.Platz[12], 24);
    EXPECT_EQ(s.TeamName[24], "Club 12");
    EXPECT_EQ(s.Niederlagen[24], 3);
    EXPECT_EQ(s.Tordifferenz[24], -11);
    EXPECT_EQ(s.ToreText[24], "  0");
    EXPECT_EQ(s.GegentoreText[24], " 11");
    EXPECT_EQ(s.Punkte[24], 0);
    EXPECT_EQ(s.MinuspunkteText[24], "- 6");
    EXPECT_EQ(s.PlatzText[12], " 12");
}

TEST(Ranking, ShowsTheRankOfTheMatchDayBeforeAsThePreviousRank)
{
    SeasonState s = eightClubs();
    // Leaves each club a rank text that the second ranking shows as its previous rank. All are
    // level, so club 8 gets 8 and club 1 gets 1.
    rankStandings(s);
    for (int slot = 9; slot <= 16; ++slot) {
        EXPECT_EQ(s.VorplatzText[slot], "") << "nothing was ranked before the first match day";
    }

    // Club 8 climbs from the bottom to the top; club 1 drops to second.
    s.Spieltag = 2;
    give(s, 8, {2, 1, 0});

    rankStandings(s);

    EXPECT_EQ(s.TeamName[9], "Club 8");
    EXPECT_EQ(s.VorplatzText[9], " 8");
    EXPECT_EQ(s.TeamName[10], "Club 1");
    EXPECT_EQ(s.VorplatzText[10], " 1");
    EXPECT_EQ(s.PlatzText[8], " 1");
    EXPECT_EQ(s.PlatzText[1], " 2");
}

TEST(Ranking, OverwritesTheNamesOfClubs9To12WithTheTopFourOfAnEightClubTable)
{
    SeasonState s = eightClubs();
    for (int i = 9; i <= 12; ++i) {
        s.TeamName[i] = QStringLiteral("Club %1").arg(i);
    }
    // Slots 9 to 12 serve both as clubs 9 to 12 and as ranks 1 to 4 of an eight-club table. Club 5
    // leads on points; clubs 1, 2 and 3 are level and follow by number.
    give(s, 5, {2, 1, 0});

    rankStandings(s);

    EXPECT_EQ(s.TeamName[9], "Club 5");
    EXPECT_EQ(s.TeamName[10], "Club 1");
    EXPECT_EQ(s.TeamName[11], "Club 2");
    EXPECT_EQ(s.TeamName[12], "Club 3");
}

namespace {

struct MinusPointsCase
{
    const char* rule;
    double pointsForWin;
    double pointsForDraw;
    int matchDay;
    int points;
    int minusPoints;
    const char* text;
};

void PrintTo(const MinusPointsCase& c, std::ostream* out)
{
    *out << c.rule << " (" << c.pointsForWin << " for a win, " << c.pointsForDraw
         << " for a draw, match day " << c.matchDay << ", " << c.points << " points: \"" << c.text
         << "\")";
}

class MinusPoints : public ::testing::TestWithParam<MinusPointsCase>
{
};

} // namespace

TEST_P(MinusPoints, ReadAsAMinusSignAndTheNumberTextUnderTheTwoPointRuleOnly)
{
    const MinusPointsCase& c = GetParam();
    SeasonState s = eightClubs();
    s.PS = c.pointsForWin;
    s.PU = c.pointsForDraw;
    s.Spieltag = c.matchDay;
    s.Punkte[1] = static_cast<Int16>(c.points);
    s.Tore[1] = 50; // keeps club 1 on top, in display slot 9

    rankStandings(s);

    EXPECT_EQ(s.Minuspunkte[1], c.minusPoints) << c.rule;
    EXPECT_EQ(s.MinuspunkteText[1], c.text) << c.rule;
    EXPECT_EQ(s.MinuspunkteText[9], c.text) << c.rule;
}

// Minus points are the win points times the match day, less the points held: 2 * 7 - 8 = 6 and 3 *
// 7 - 8 = 13. The text is a minus sign and then the number with its own sign place, so 6 gives "-
// 6" and 2 * 1 - 4 = -2 gives "--2".
INSTANTIATE_TEST_SUITE_P(
    PointsRules, MinusPoints,
    ::testing::Values(MinusPointsCase{"all won", 2, 1, 7, 14, 0, "- 0"},
                      MinusPointsCase{"3 won, 2 drawn, 2 lost", 2, 1, 7, 8, 6, "- 6"},
                      MinusPointsCase{"two digits", 2, 1, 5, 0, 10, "- 10"},
                      MinusPointsCase{"more points than matches allow", 2, 1, 1, 4, -2, "--2"},
                      MinusPointsCase{"three points for a win", 3, 1, 7, 8, 13, ""},
                      MinusPointsCase{"no point for a draw", 2, 0, 7, 8, 6, ""},
                      MinusPointsCase{"both other settings", 3, 0, 7, 8, 13, ""}),
    kalvurem::testing::namedBy(&MinusPointsCase::rule));

TEST(GoalTexts, TakeThreeCharactersBelow100AndOneMoreFrom100On)
{
    const struct
    {
        int goals;
        const char* text;
    } cases[] = {{0, "  0"}, {9, "  9"}, {10, " 10"}, {99, " 99"}, {100, " 100"}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.goals);
        SeasonState s = eightClubs();
        // Club 1 concedes nothing, so its difference equals its goals. The texts are read at the
        // club's own index, not at its display slot.
        s.Tore[1] = c.goals;
        s.Gegentore[2] = c.goals;

        rankStandings(s);

        EXPECT_EQ(s.ToreText[1], c.text);
        EXPECT_EQ(s.GegentoreText[2], c.text);
        EXPECT_EQ(s.Tordifferenz[1], c.goals);
    }
}
