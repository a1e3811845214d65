/*
 * Checks what a League's season holds after start-up, after a reset and after a change of options,
 * along with two rules of the types it is built from: slot tables report a bad index, and Number
 * tells unset from zero. The tests set values through arranged and read them back through s, two
 * views of the same season, while the fake controls and page show what the user would see. Values
 * that startUp() should respect are set before it; those that a reset should clear or keep are set
 * after it.
 */
#include "fakes/CharGridPage.h"
#include "fakes/FakeControls.h"
#include "fakes/LeagueRig.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "league/BuiltInClubs.h"
#include "league/League.h"

#include <gtest/gtest.h>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// The aliases StartUp and Reset below name this same type and only give the tests their own suite
// names. GoogleTest builds a new object for each test, so no season carries over.
struct LeagueFixture : public ::testing::Test, public LeagueRig
{

    // Does not start the league, so that a test can set values beforehand.
    LeagueFixture() {}
};

using StartUp = LeagueFixture;
using Reset = LeagueFixture;

} // namespace

TEST_F(StartUp, GivesTheDefaultSeasonOfTwelveClubs)
{
    league.startUp();

    EXPECT_EQ(s.Turniername, "KalVurem");
    EXPECT_EQ(controls.nameBox, "KalVurem");
    EXPECT_EQ(s.DataDatei, "DATA12.KVD");
    EXPECT_EQ(s.DataDatei8, "DATA08.KVD");
    EXPECT_EQ(s.DataDatei12, "DATA12.KVD");
    EXPECT_EQ(s.TeamDatei, "TEAM12.KVT");
    EXPECT_TRUE(s.ErgebnisDatei.isEmpty());
    EXPECT_EQ(s.Spieltag, 0);
    // An unset Number also equals 0, so the comparison above would pass without start-up having
    // set anything.
    EXPECT_TRUE(s.Spieltag.isSet());
    // 22 is 2 x (12 - 1) and 14 is 2 x (8 - 1), the length of a season in which each club meets
    // each other club twice.
    EXPECT_EQ(s.Spieltage, 22);
    EXPECT_EQ(s.Spieltage8, 14);
    EXPECT_EQ(s.Spieltage12, 22);
    EXPECT_EQ(s.PS, 2);
    EXPECT_EQ(s.PU, 1);
    EXPECT_EQ(s.Teams, 12);
    EXPECT_EQ(controls.caption, "Start");
    EXPECT_TRUE(controls.commandVisible);
    EXPECT_TRUE(controls.setupVisible);
    EXPECT_EQ(page.clears(), 0) << "start-up prints nothing";
}

TEST_F(StartUp, LoadsTheBuiltInClubsWithStrengthOne)
{
    league.startUp();

    for (int club = 1; club <= 12; ++club) {
        SCOPED_TRACE(club);
        EXPECT_EQ(s.TeamName[club], builtInClubNames()[static_cast<std::size_t>(club - 1)]);
        EXPECT_EQ(s.TeamName[club].size(), 18);
        EXPECT_EQ(s.MultiB[club], 1);
        EXPECT_EQ(s.OB[club], 1);
        EXPECT_EQ(s.DB[club], 1.0f);
    }
    EXPECT_EQ(s.TeamName[2], QStringLiteral("Weißer Schwan HV  "));
    EXPECT_EQ(s.TeamName[10], QStringLiteral("Vorwärts Fanuilond"));
    // Slots 0 and 13 lie on either side of the clubs' 1 to 12, so a loop running one too far would
    // show here.
    EXPECT_TRUE(s.TeamName[0].isEmpty());
    EXPECT_TRUE(s.TeamName[13].isEmpty());
}

TEST_F(StartUp, ClearsTheRecordsAndLeavesTheLastMatchDayUnset)
{
    league.startUp();

    for (int i = 1; i <= 24; ++i) {
        EXPECT_TRUE(s.Siege[i].isSet() && s.Siege[i] == 0);
        EXPECT_EQ(s.Unentschieden[i], 0);
        EXPECT_EQ(s.Niederlagen[i], 0);
        EXPECT_EQ(s.Tordifferenz[i], 0);
        EXPECT_EQ(s.Punkte[i], 0);
        EXPECT_TRUE(s.PlatzText[i].isEmpty());
        EXPECT_TRUE(s.VorplatzText[i].isEmpty());
    }
    // Unset differs from 0 here: no match has been played, which is not the same as a match
    // without goals.
    EXPECT_FALSE(s.SpielTore[1].isSet());
    EXPECT_FALSE(s.Heim.isSet());
    EXPECT_FALSE(s.Gast.isSet());
    EXPECT_FALSE(s.Siege[0].isSet()) << "index 0 never belongs to a club";
}

TEST_F(StartUp, KeepsSettingsThatAreAlreadySet)
{
    league.setTournamentName(QStringLiteral("Cup"));
    league.setPointsForWin(3);
    arranged.Teams = 8;
    arranged.Spieltage = 14;
    // Differs from the default on purpose, to show that this value is overwritten while the ones
    // around it are kept.
    arranged.Spieltage12 = 5;
    arranged.DataDatei = QStringLiteral("OWN.KVD");

    league.startUp();

    EXPECT_EQ(s.Turniername, "Cup");
    EXPECT_EQ(s.PS, 3);
    EXPECT_EQ(s.Teams, 8);
    EXPECT_EQ(s.Spieltage, 14);
    EXPECT_EQ(s.DataDatei, "OWN.KVD");
    EXPECT_EQ(s.Spieltage12, 22) << "the fixed season lengths are set whatever they held";
}

TEST_F(Reset, ClearsCountersUpToTheTablesBoundsAndRestoresTheSetUpLook)
{
    league.startUp();
    controls.caption = QStringLiteral("Next");
    controls.commandVisible = false;
    controls.setupVisible = false;
    arranged.Spieltag = 5;
    // With only 8 clubs chosen, the loops below still expect zeros up to slots 24 and 12, so a
    // reset must not stop at the club count.
    arranged.Teams = 8;
    for (int i = 1; i <= 24; ++i) {
        arranged.Siege[i] = 3;
        arranged.Punkte[i] = 7;
        arranged.Tordifferenz[i] = -2;
    }
    for (int i = 1; i <= 12; ++i) {
        arranged.Tore[i] = 9;
        arranged.Gegentore[i] = 4;
        arranged.Minuspunkte[i] = 6;
        arranged.Platz[i] = 15;
    }

    league.VariablesReset();

    EXPECT_EQ(controls.caption, "Start");
    EXPECT_TRUE(controls.commandVisible);
    EXPECT_TRUE(controls.setupVisible);
    EXPECT_EQ(s.Spieltag, 0);
    for (int i = 1; i <= 24; ++i) {
        EXPECT_EQ(s.Siege[i], 0);
        EXPECT_EQ(s.Punkte[i], 0);
        EXPECT_EQ(s.Tordifferenz[i], 0);
    }
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(s.Tore[i], 0);
        EXPECT_EQ(s.Gegentore[i], 0);
        EXPECT_EQ(s.Minuspunkte[i], 0);
        EXPECT_EQ(s.Platz[i], 0);
    }
}

TEST_F(Reset, LeavesNamesStrengthsLastMatchDayAndRankTextsAlone)
{
    league.startUp();
    arranged.TeamName[9] = QStringLiteral("Copied name");
    arranged.MultiB[3] = 2.5;
    arranged.SpielTore[4] = 3;
    arranged.Paarung[1] = 7;
    arranged.Heim = 7;
    arranged.PlatzText[1] = QStringLiteral(" 4");
    arranged.ToreText[13] = QStringLiteral("  3");
    // Clearing starts at slot 1, so the value in slot 0 has to survive.
    arranged.Siege[0] = 99;
    arranged.Turniername = QStringLiteral("Cup");

    league.VariablesReset();

    EXPECT_EQ(s.TeamName[9], "Copied name");
    EXPECT_EQ(s.MultiB[3], 2.5);
    EXPECT_EQ(s.SpielTore[4], 3);
    EXPECT_EQ(s.Paarung[1], 7);
    EXPECT_EQ(s.Heim, 7);
    EXPECT_EQ(s.PlatzText[1], " 4");
    EXPECT_EQ(s.ToreText[13], "  3");
    EXPECT_EQ(s.Siege[0], 99);
    EXPECT_EQ(s.Turniername, "Cup");
    EXPECT_EQ(page.clears(), 0) << "a reset neither clears nor prints";
}

TEST_F(LeagueFixture, OptionsChangeWritesTheTournamentNameIntoTheNameBox)
{
    league.startUp();
    league.setTournamentName(QStringLiteral("Spring Cup"));

    league.OptionsChange();

    // Start-up left "KalVurem" in the box, so copying in the wrong direction, from box to season,
    // would fail one of these two checks.
    EXPECT_EQ(controls.nameBox, "Spring Cup");
    EXPECT_EQ(s.Turniername, "Spring Cup");
}

TEST_F(LeagueFixture, ChoosingTheClubCountSetsTheFixtureFileAndTheSeasonLengthWithIt)
{
    league.startUp();

    league.chooseClubCount(8);
    EXPECT_EQ(s.Teams, 8);
    EXPECT_EQ(s.DataDatei, "DATA08.KVD");
    EXPECT_EQ(s.Spieltage, 14);

    // A refused count must leave all three values alone; changing just one would pair a club count
    // with the wrong fixture file or season length.
    league.chooseClubCount(10);
    EXPECT_EQ(s.Teams, 8) << "a count with no fixture file changes nothing";
    EXPECT_EQ(s.DataDatei, "DATA08.KVD");
    EXPECT_EQ(s.Spieltage, 14);

    league.chooseClubCount(12);
    EXPECT_EQ(s.Teams, 12);
    EXPECT_EQ(s.DataDatei, "DATA12.KVD");
    EXPECT_EQ(s.Spieltage, 22);
}

// Both ends are valid: ClubSlots takes 0 to 12 and DisplaySlots 0 to 24. A loop to 24 over a club
// table therefore throws at 13 instead of reading past its end.
TEST(SlotsBounds, AnIndexOutsideTheTableIsReportedNotUndefined)
{
    ClubSlots<Number> clubs;
    DisplaySlots<QString> display;
    EXPECT_NO_THROW(clubs[0]);
    EXPECT_NO_THROW(clubs[12]);
    EXPECT_THROW(clubs[13], std::out_of_range);
    EXPECT_THROW(clubs[-1], std::out_of_range);
    EXPECT_NO_THROW(display[24]);
    EXPECT_THROW(display[25], std::out_of_range);
}

// Since == treats unset as 0, only isSet() can tell the two apart. Adding to an unset Number
// starts from 0 and leaves it set: += 2 gives 2.
TEST(NumberKind, TellsUnsetFromZeroButCountsUnsetAsZero)
{
    Number unset;
    Number zero = 0;
    EXPECT_FALSE(unset.isSet());
    EXPECT_TRUE(zero.isSet());
    EXPECT_EQ(unset + 1, 1);
    EXPECT_TRUE(unset == zero) << "compared by value";
    unset += 2;
    EXPECT_TRUE(unset.isSet());
    EXPECT_EQ(unset, 2);
}
