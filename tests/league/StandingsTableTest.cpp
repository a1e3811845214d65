/*
 * Checks the standings table as printed characters, first line by line and then within the whole
 * match day page. The line tests fill display slots by hand and pass them to printStandingsLine,
 * which derives the rank from the slot number. The page tests start a league and look at what
 * SpieltagErgebnisse prints, before any match day and after three calculated ones, where it must
 * give the last page again.
 */
#include "league/StandingsTable.h"
#include "fakes/CharGridPage.h"
#include "fakes/FakeControls.h"
#include "fakes/LeagueRig.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "league/League.h"
#include "league/Printer.h"
#include "league/SeasonState.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// A 12-club table whose display slots hold a club ranked first with a full record.
struct TableLine : ::testing::Test
{
    CharGridPage page;
    // Writes to page, so page has to be declared, and thereby constructed, before it.
    Printer printer{page};
    SeasonState s;

    TableLine()
    {
        // A display slot is Teams + rank, so slot 13 is rank 1 here, and slots 21, 22 and 24 are
        // ranks 9, 10 and 12.
        s.Teams = 12;
        s.TeamName[13] = QStringLiteral("Schwarze Rose HV  ");
        s.VorplatzText[13] = QStringLiteral(" 3");
        s.Siege[13] = 5;
        s.Unentschieden[13] = 2;
        s.Niederlagen[13] = 1;
        s.Tordifferenz[13] = 9;
        s.ToreText[13] = QStringLiteral(" 17");
        s.GegentoreText[13] = QStringLiteral("  8");
        s.Punkte[13] = 12;
        s.MinuspunkteText[13] = QStringLiteral("- 4");
    }
};

} // namespace

TEST_F(TableLine, PutsEveryFieldAtItsColumn)
{
    printStandingsLine(printer, s, 13);

    ASSERT_EQ(page.lines().size(), 1);
    //                       1   5                       29  33 36  40  44    50   55  59
    EXPECT_EQ(page.line(0), " 1   Schwarze Rose HV       ( 3 )   5   2   1     9    17 :  8"
                            "        12  - 4");
    //                       70  75
}

TEST_F(TableLine, ShowsANegativeGoalDifferenceWithItsSignAtColumn50)
{
    s.Tordifferenz[13] = -12;

    printStandingsLine(printer, s, 13);

    // Column 50 is index 49. It holds the sign, a blank for a positive difference, so the digits
    // start at column 51 either way.
    EXPECT_EQ(page.line(0).mid(49, 4), "-12 ");
}

TEST_F(TableLine, EndsAfterThePointsWhenThereIsNoMinusPointsText)
{
    s.MinuspunkteText[13].clear();

    printStandingsLine(printer, s, 13);

    EXPECT_TRUE(page.line(0).endsWith(":  8        12 "));
}

TEST_F(TableLine, StartsTheNameAtColumn6ForOneAndTwoDigitRanks)
{
    for (int slot : {21, 22, 24}) {
        s.TeamName[slot] = QStringLiteral("Anduinia Pelargir ");
    }

    printStandingsLine(printer, s, 21);
    printStandingsLine(printer, s, 22);
    printStandingsLine(printer, s, 24);

    EXPECT_TRUE(page.line(0).startsWith(" 9   Anduinia Pelargir "));
    EXPECT_TRUE(page.line(1).startsWith(" 10  Anduinia Pelargir "));
    EXPECT_TRUE(page.line(2).startsWith(" 12  Anduinia Pelargir "));
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(page.line(line).indexOf('('), 28) << line;
    }
}

TEST_F(TableLine, PushesTheRestOfTheLineToColumn29OfTheNextLineWhenTheNameRunsPastIt)
{
    // 23 characters end exactly where column 29 begins; one more runs past it.
    s.TeamName[13] = QString(23, QChar('N'));
    // The first call fills one line and the second breaks into two, three in all: 5 + 23 = 28
    // characters leave column 29 free, 5 + 24 = 29 do not.
    printStandingsLine(printer, s, 13);
    s.TeamName[13] = QString(24, QChar('N'));
    printStandingsLine(printer, s, 13);

    ASSERT_EQ(page.lines().size(), 3);
    EXPECT_EQ(page.line(0).mid(28, 5), "( 3 )");
    EXPECT_EQ(page.line(1), " 1   " + QString(24, QChar('N')));
    EXPECT_EQ(page.line(2),
              QString(28, QChar(' ')) + "( 3 )   5   2   1     9    17 :  8        12  - 4");
}

namespace {

struct Reprint : public ::testing::Test, public LeagueRig
{

    Reprint() { league.startUp(); }

    static QString emptyTableLine(int rank, const QString& name = QString())
    {
        // " 1" and " 10" are both filled to 4 characters before the blank, so the name starts at
        // column 6 for either. The bracket follows at column 29, empty because no earlier rank
        // exists.
        QString line = QStringLiteral(" %1").arg(rank).leftJustified(4) + ' ' + name;
        return line.leftJustified(28) + "(   )   0   0   0     0       :           0 ";
    }
};

// A pairing without names or goals: the dash stands at column 25 and the colon at column 57.
const QString emptyResultLine = QString(24, QChar(' ')) + '-' + QString(31, QChar(' ')) + ':';

} // namespace

TEST_F(Reprint, BeforeTheFirstMatchDayShowsMatchDay0AndAnEmptyTableOf12)
{
    league.SpieltagErgebnisse();

    QStringList expected{"  0 .Game Day - KalVurem", ""};
    for (int pair = 1; pair <= 6; ++pair) {
        expected << emptyResultLine;
    }
    expected << "";
    for (int rank = 1; rank <= 12; ++rank) {
        expected << emptyTableLine(rank);
    }
    EXPECT_EQ(page.lines(), expected);
    EXPECT_EQ(page.clears(), 1);
}

TEST_F(Reprint, BeforeTheFirstMatchDayOf8ClubsShowsClubs9To12AtTheTop)
{
    league.chooseClubCount(8);

    league.SpieltagErgebnisse();

    QStringList expected{"  0 .Game Day - KalVurem", ""};
    for (int pair = 1; pair <= 4; ++pair) {
        expected << emptyResultLine;
    }
    // Eight clubs use display slots 9 to 16, and slots 9 to 12 still hold the names of built-in
    // clubs 9 to 12 until a ranking overwrites them. So ranks 1 to 4 carry names and ranks 5 to 8
    // none.
    expected << "" << emptyTableLine(1, "Lamedonia Calembel")
             << emptyTableLine(2, QStringLiteral("Vorwärts Fanuilond"))
             << emptyTableLine(3, "Anduinia Pelargir ") << emptyTableLine(4, "ASK Stahl Ithil   ");
    for (int rank = 5; rank <= 8; ++rank) {
        expected << emptyTableLine(rank);
    }
    EXPECT_EQ(page.lines(), expected);
}

TEST_F(Reprint, TwoInARowGiveTheSamePage)
{
    league.SpieltagErgebnisse();
    const QStringList first = page.lines();

    league.SpieltagErgebnisse();

    EXPECT_EQ(page.lines(), first);
    EXPECT_EQ(page.clears(), 2);
}

TEST_F(Reprint, RepeatsTheMatchDayPageItFollows)
{
    controls.directory = QStringLiteral(KALVUREM_DATA_DIR);
    // No point for a draw, so level scores are broken and the reprint must show them broken.
    league.setPointsForDraw(0);
    random.numbers = {0.9f, 0.1f, 0.1f, 0.9f, 0.6f, 0.1f, 0.3f, 0.1f, 0.1f, 0.1f, 0.7f, 0.5f};
    random.fallback = 0.4f;
    league.DataOpen();
    for (int day = 1; day <= 3; ++day) {
        // Ends the test at the first day that fails, as the comparison below means little unless
        // all three were played.
        ASSERT_TRUE(league.SpieltagRechnung().isDone()) << day;
    }
    const QStringList matchDayPage = page.lines();

    league.SpieltagErgebnisse();

    EXPECT_EQ(page.lines(), matchDayPage);
    // Three match days and the reprint account for the four clears.
    EXPECT_EQ(page.clears(), 4);
}
