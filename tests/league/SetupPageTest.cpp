/*
 * Checks the text that OptionsSee puts on a character-grid page: labels, points rules, game days
 * and one line for each club in play. The tests start a league, change settings or club data, call
 * OptionsSee and then read the captured lines. Expected lines are built by column, so a moved
 * column fails as clearly as a wrong value. Nine lines stand ahead of the clubs, which puts club n
 * at line index 8 + n.
 */
#include "fakes/CharGridPage.h"
#include "fakes/FakeControls.h"
#include "fakes/LeagueRig.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "league/BuiltInClubs.h"
#include "league/League.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// A line with each piece starting at its 1-based column.
QString atColumns(const std::vector<std::pair<int, QString>>& pieces)
{
    // For {35, "KalVurem"} the line is filled to 34 characters, so the text begins at the 35th.
    // Pieces must come in rising column order: leftJustified does not shorten a line that is
    // already too long, and the next piece would simply be attached.
    QString line;
    for (const auto& [column, text] : pieces) {
        line = line.leftJustified(column - 1) + text;
    }
    return line;
}

QString clubLine(const QString& name, const QString& multiB, const QString& ob, const QString& db)
{
    return atColumns({{1, "  " + name}, {35, multiB}, {45, ob}, {55, db}});
}

// A league started up with the built-in clubs, as the window starts it.
struct StartedLeague : public LeagueRig
{
    StartedLeague() { league.startUp(); }
};

struct SetupPageFixture : public ::testing::Test, public StartedLeague
{
};

using SetupPage = SetupPageFixture;

} // namespace

TEST_F(SetupPage, ShowsTheStartUpSettingsAndTheBuiltInClubs)
{
    league.OptionsSee();

    QStringList expected = {
        "",
        atColumns({{1, "  Name:"}, {35, "KalVurem"}}),
        "",
        atColumns({{1, "  Points Win:"}, {35, " 2 "}}),
        atColumns({{1, "  Points Draw:"}, {35, " 1 "}}),
        atColumns({{1, "  Game Days:"}, {35, " 22 "}}),
        "",
        "",
        atColumns({{35, "MultiB"}, {45, "OB"}, {55, "DB"}}),
    };
    // All start-up strengths are 1. A number's text ends in a blank and starts with one where a
    // minus sign would stand.
    for (const QString& name : builtInClubNames()) {
        expected.append(clubLine(name, " 1 ", " 1 ", " 1 "));
    }
    EXPECT_EQ(page.lines(), expected);
    EXPECT_EQ(page.lines().size(), 21);
    // Spelled out once: 20 characters of name, 14 blanks to column 35, items 10 apart.
    EXPECT_EQ(page.line(10), "  Weißer Schwan HV  " + QString(14, ' ') + " 1         1         1 ");
    EXPECT_EQ(page.clears(), 1);
}

TEST_F(SetupPage, WithEightClubsShowsTheFirstEightAndFourteenDays)
{
    league.chooseClubCount(8);
    // Slot 9 is the first past eight clubs, so this name would appear if a ninth club were
    // printed.
    arranged.TeamName[9] = QStringLiteral("not printed");

    league.OptionsSee();

    ASSERT_EQ(page.lines().size(), 17);
    // Each club meets the others twice: 2 * (8 - 1) = 14 days, against 2 * (12 - 1) = 22 with
    // twelve clubs.
    EXPECT_EQ(page.line(5), atColumns({{1, "  Game Days:"}, {35, " 14 "}}));
    EXPECT_EQ(page.line(16), clubLine("GSC Lond Linhir   ", " 1 ", " 1 ", " 1 "));
}

TEST_F(SetupPage, ShowsThePointsRulesChosen)
{
    league.setPointsForWin(3);
    league.setPointsForDraw(0);

    league.OptionsSee();

    EXPECT_EQ(page.line(3), atColumns({{1, "  Points Win:"}, {35, " 3 "}}));
    EXPECT_EQ(page.line(4), atColumns({{1, "  Points Draw:"}, {35, " 0 "}}));
}

TEST_F(SetupPage, EmptyTournamentNamePrintsNothingAfterTheLabel)
{
    league.setTournamentName(QString());

    league.OptionsSee();

    EXPECT_EQ(page.line(1), "  Name:");
    EXPECT_EQ(page.lines().size(), 21);
}

TEST(SetupPageLayout, ClubNamePastColumn35PushesItsNumbersToTheNextLine)
{
    struct Case
    {
        int nameLength;
        int linesExpected;
    };
    // Two blanks and 32 characters end exactly at column 35; one more runs past it.
    for (const Case c : {Case{32, 21}, Case{33, 22}, Case{60, 22}}) {
        SCOPED_TRACE(c.nameLength);
        StartedLeague rig;
        const QString name(c.nameLength, QChar('N'));
        rig.arranged.TeamName[3] = name;

        rig.league.OptionsSee();

        const CharGridPage& page = rig.page;
        ASSERT_EQ(page.lines().size(), c.linesExpected);
        if (c.linesExpected == 21) {
            EXPECT_EQ(page.line(11), "  " + name + " 1         1         1 ");
        } else {
            // The three numbers move together, since columns 35, 45 and 55 are all free on the new
            // line, and club 4 slips one line down.
            EXPECT_EQ(page.line(11), "  " + name);
            EXPECT_EQ(page.line(12), atColumns({{35, " 1 "}, {45, " 1 "}, {55, " 1 "}}));
            EXPECT_EQ(page.line(13), clubLine("Adunaic Spatlin   ", " 1 ", " 1 ", " 1 "));
        }
    }
}

TEST_F(SetupPage, FractionalStrengthsPrintTheirShortestDigits)
{
    arranged.MultiB[1] = 1.5;
    arranged.OB[1] = 0.1;
    // DB must be printed with single-precision digits: widened to double first, 0.1f would read
    // 0.10000000149011612, and the third of club 2 would also get more digits than expected below.
    arranged.DB[1] = 0.1f;
    arranged.MultiB[2] = 2;
    arranged.OB[2] = -0.75;
    arranged.DB[2] = 1.0f / 3.0f;

    league.OptionsSee();

    EXPECT_EQ(page.line(9), clubLine("Schwarze Rose HV  ", " 1.5 ", " 0.1 ", " 0.1 "));
    EXPECT_EQ(page.line(10), clubLine("Weißer Schwan HV  ", " 2 ", "-0.75 ", " 0.33333334 "));
}

TEST_F(SetupPage, EachShowingStartsOnAClearedPage)
{
    league.OptionsSee();
    // Shorter than the name it replaces, so leftovers of the first showing would be noticed.
    league.setTournamentName(QStringLiteral("Pokal"));
    league.OptionsSee();

    EXPECT_EQ(page.clears(), 2);
    EXPECT_EQ(page.lines().size(), 21);
    EXPECT_EQ(page.line(1), atColumns({{1, "  Name:"}, {35, "Pokal"}}));
}

TEST_F(SetupPage, ChangesNothingInTheSeason)
{
    arranged.Spieltag = 3;
    const SeasonState before = s;

    league.OptionsSee();

    EXPECT_EQ(s.Spieltag, before.Spieltag);
    EXPECT_EQ(s.Teams, before.Teams);
    for (int club = 1; club <= 12; ++club) {
        EXPECT_EQ(s.TeamName[club], before.TeamName[club]);
        EXPECT_EQ(s.MultiB[club].value(), before.MultiB[club].value());
    }
    EXPECT_TRUE(controls.setupVisible);
}
