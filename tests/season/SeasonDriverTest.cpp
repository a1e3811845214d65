/*
 * Plays seasons by clicking the one command button and checks the league's state, the printed page
 * and the controls after it. The first click opens the fixture file and plays match day 1, later
 * clicks play one day each, and the last day closes the file and hides the button until a reset.
 * Several tests pin down what outlives a reset: the page on show, the rank and goal texts, and
 * club names overwritten by a smaller league's table. Others cover the questions before reset and
 * exit, and a fixture file that cannot be opened.
 */
#include "league/SeasonDriver.h"
#include "fakes/CharGridPage.h"
#include "fakes/FakeControls.h"
#include "fakes/LeagueRig.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "league/League.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ostream>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// The game with its window replaced by fakes, reading the shipped fixture files. Every
// random number is 0.5, so every match of the built-in clubs ends 1:1 (or 1:2 after the
// tie-break when a draw earns nothing).
struct Season : public ::testing::Test, public LeagueRig
{
    SeasonDriver driver{league, controls, dialogs};

    Season()
    {
        controls.directory = QStringLiteral(KALVUREM_DATA_DIR);
        random.fallback = 0.5f;
        league.startUp();
    }

    // The starting click already plays match day 1, so from a fresh season click(n) ends on match
    // day n.
    void click(int times)
    {
        for (int i = 0; i < times; ++i) {
            driver.commandClicked();
        }
    }

    // The reset asks first, so a Yes has to be queued. The question stays in dialogs.shown, which
    // is why tests that reset look at dialogs.errors() for trouble.
    void reset()
    {
        dialogs.answers = {true};
        driver.resetGame();
    }

    // The result lines of the page on show: below the heading and its empty line.
    QStringList resultLines() const { return page.lines().mid(2, s.pairsPerMatchDay()); }
    QStringList tableLines() const { return page.lines().mid(3 + s.pairsPerMatchDay()); }
};

// Each club meets every other twice, so a season has 2 * (teams - 1) match days: 22 for 12 clubs,
// 14 for 8.
struct SeasonLength
{
    int teams;
    int matchDays;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; otherwise a failure prints the parameter as raw bytes.
void PrintTo(const SeasonLength& length, std::ostream* out)
{
    *out << length.teams << " clubs, " << length.matchDays << " match days";
}

class WholeSeason : public Season, public ::testing::WithParamInterface<SeasonLength>
{
};

} // namespace

TEST_P(WholeSeason, TakesOneClickPerMatchDayAndEndsWithTheLastOne)
{
    const SeasonLength length = GetParam();
    // Only 8 has to be chosen; a league fresh from startUp() already plays with 12 clubs.
    if (length.teams == 8) {
        league.chooseClubCount(8);
    }

    click(1);
    EXPECT_EQ(controls.caption, "Next");
    EXPECT_FALSE(controls.setupVisible);

    // Each round checks the day just played and then plays the next, so the final day is played by
    // the last round: 1 + 21 clicks for 12 clubs. The checks are fatal to stop at the first day
    // that is out of step.
    for (int day = 1; day < length.matchDays; ++day) {
        ASSERT_EQ(s.Spieltag, day);
        ASSERT_TRUE(controls.commandVisible) << "after match day " << day;
        ASSERT_TRUE(league.isFixtureFileOpen()) << "after match day " << day;
        click(1);
    }

    EXPECT_EQ(s.Spieltag, length.matchDays);
    EXPECT_EQ(page.line(0), QStringLiteral("  %1 .Game Day - KalVurem").arg(length.matchDays));
    EXPECT_EQ(page.clears(), length.matchDays);
    EXPECT_FALSE(league.isFixtureFileOpen());
    EXPECT_FALSE(controls.commandVisible);
    EXPECT_FALSE(controls.setupVisible);
    EXPECT_EQ(controls.caption, "Next");
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join('\n').toStdString();

    // The button is hidden by now, but the driver can still be called. The page and the reseed
    // count are taken first, to show that the extra click starts no new computation.
    const QStringList lastPage = page.lines();
    const int reseeds = random.reseeds;
    click(1);
    EXPECT_EQ(s.Spieltag, length.matchDays) << "a finished season computes nothing more";
    EXPECT_EQ(page.lines(), lastPage);
    EXPECT_EQ(random.reseeds, reseeds);
}

INSTANTIATE_TEST_SUITE_P(ClubCounts, WholeSeason,
                         ::testing::Values(SeasonLength{12, 22}, SeasonLength{8, 14}),
                         [](const auto& info) {
                             return std::to_string(info.param.teams) + "Clubs";
                         });

TEST_F(Season, StartsAgainFromTheFirstPairsAfterAResetInMidSeason)
{
    click(1);
    // Only the results are kept for comparison. The table of the second season differs, since it
    // shows the first season's ranks as previous ranks.
    const QStringList firstDay = resultLines();
    click(4);
    const QStringList fifthDay = page.lines();

    reset();
    EXPECT_EQ(controls.caption, "Start");
    EXPECT_TRUE(controls.commandVisible);
    EXPECT_TRUE(controls.setupVisible);
    EXPECT_EQ(s.Spieltag, 0);
    EXPECT_EQ(page.lines(), fifthDay) << "a reset neither clears nor reprints the page";

    click(1);
    EXPECT_EQ(s.Spieltag, 1);
    EXPECT_EQ(page.line(0), "  1 .Game Day - KalVurem");
    EXPECT_EQ(resultLines(), firstDay);
    // The first pair of the 12-club fixture file: club 4 at home to club 12.
    EXPECT_TRUE(resultLines().first().startsWith("  Adunaic Spatlin       -  ASK Stahl Ithil"));
    EXPECT_EQ(controls.caption, "Next");
    EXPECT_FALSE(controls.setupVisible);
}

TEST_F(Season, ShowsTheRanksOfTheSeasonBeforeAsThePreviousRanksOfTheFirstTable)
{
    // Day 1 ends 3:0, 0:2, 2:0, 1:0, 0:0 and 1:1, so the table leaves club-number order;
    // the next season's first day, all draws, puts it back.
    random.numbers = {0.9f, 0.1f, 0.1f, 0.9f, 0.6f, 0.1f, 0.3f, 0.1f, 0.1f, 0.1f, 0.5f, 0.5f};
    // Each match takes two numbers, one per side, so the twelve are used up on this day: 0.9 and
    // 0.1 give the 3:0. Later days fall back to 0.5 and end in draws.
    click(1);
    for (const QString& line : tableLines()) {
        EXPECT_EQ(line.mid(28, 5), "(   )") << "the first season of a run has no previous ranks";
    }
    click(2);
    // Copied now, because the next season's first table overwrites PlatzText.
    ClubSlots<QString> ranksBefore;
    for (int club = 1; club <= 12; ++club) {
        ranksBefore[club] = s.PlatzText[club];
    }

    reset();
    click(1);

    int moved = 0;
    for (int club = 1; club <= 12; ++club) {
        SCOPED_TRACE(club);
        // Platz counts on from the 12 clubs, so 13 is rank 1 and 24 is rank 12. VorplatzText is
        // indexed by this shifted number, PlatzText by the club.
        const int rank = s.Platz[club] - 12;
        EXPECT_EQ(s.VorplatzText[s.Platz[club]], ranksBefore[club]);
        // The bracket is padded to a fixed width: a previous rank "3" gives "(3  )" and "12" gives
        // "(12 )".
        EXPECT_EQ(tableLines().at(rank - 1).mid(28, 5),
                  ("(" + ranksBefore[club]).leftJustified(4) + ")");
        moved += s.PlatzText[club] != ranksBefore[club] ? 1 : 0;
    }
    EXPECT_GT(moved, 0) << "the new ranks must differ from the old for this to show anything";
}

TEST_F(Season, ReprintsTheLastPairingsUnderMatchDay0AfterAReset)
{
    click(2);
    const QStringList secondDay = page.lines();

    reset();
    // Called directly, not through a click, so no fixture file is opened and no match played: the
    // page is printed from whatever the reset left in the state.
    league.SpieltagErgebnisse();

    EXPECT_EQ(page.line(0), "  0 .Game Day - KalVurem");
    EXPECT_EQ(resultLines(), secondDay.mid(2, 6));
    const QStringList table = tableLines();
    ASSERT_EQ(table.size(), 12);
    for (int rank = 1; rank <= 12; ++rank) {
        SCOPED_TRACE(rank);
        const QString before = secondDay.at(8 + rank);
        const QString now = table.at(rank - 1);
        EXPECT_EQ(now.left(33), before.left(33)) << "same order, names and previous ranks";
        EXPECT_EQ(now.mid(35, 19), " 0   0   0     0   ") << "counts back at 0";
        // The reset zeroes the counters but not the texts made from them on an earlier match day,
        // so old goals stand beside counts of 0.
        EXPECT_EQ(now.mid(54, 15), before.mid(54, 15)) << "goal texts kept";
        EXPECT_EQ(now.mid(69, 3), " 0 ");
        EXPECT_EQ(now.mid(74), before.mid(74)) << "minus-points text kept";
    }
}

TEST_F(Season, LetsClubs9To12OfALaterSeasonPlayUnderTheNamesTheEightClubTableLeft)
{
    const QString club3 = s.TeamName[3];
    const QString club4 = s.TeamName[4];
    league.chooseClubCount(8);
    click(1);
    // Every match ended 1:1, so the eight clubs stand in club-number order.
    for (int rank = 1; rank <= 4; ++rank) {
        // The table is built in the slots behind the clubs. With 8 clubs, rank 1 lands in slot 9
        // and rank 4 in slot 12, which are clubs of their own in a 12-club league.
        EXPECT_EQ(s.TeamName[8 + rank], s.TeamName[rank]) << rank;
    }

    reset();
    league.chooseClubCount(12);
    click(1);

    // Day 1 of the 12-club file pairs club 4 with club 12 and club 11 with club 8.
    EXPECT_EQ(resultLines().at(0).mid(2, 18), club4);
    // The home name fills 18 columns from column 2, the away name 18 from column 27. Slot 12 is 8
    // + 4 and so holds club 4's name; slot 11 holds club 3's.
    EXPECT_EQ(resultLines().at(0).mid(27, 18), club4) << "club 12 plays as club 4";
    EXPECT_EQ(resultLines().at(4).mid(2, 18), club3) << "club 11 plays as club 3";
}

namespace {

// The answer's label also serves as the test's name, so it must hold only characters GoogleTest
// accepts there.
struct QuestionCase
{
    const char* command;
    bool yes;
};

void PrintTo(const QuestionCase& c, std::ostream* out)
{
    *out << "answered " << c.command;
}

class Question : public Season, public ::testing::WithParamInterface<QuestionCase>
{
};

} // namespace

// After a No the season must stand at match day 3 as before. The page is the same for both
// answers, because a reset leaves it on show.
TEST_P(Question, ResetGameAsksAndActsOnYesOnly)
{
    const QuestionCase c = GetParam();
    click(3);
    const QStringList page3 = page.lines();
    dialogs.answers = {c.yes};

    driver.resetGame();

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, "question");
    EXPECT_EQ(dialogs.shown[0].text, "Reset game?");
    EXPECT_EQ(dialogs.shown[0].title, "Kal Vurem");
    EXPECT_EQ(s.Spieltag, c.yes ? 0 : 3);
    EXPECT_EQ(controls.caption, c.yes ? "Start" : "Next");
    EXPECT_EQ(controls.setupVisible, c.yes);
    // Three draws have given both clubs points, so this is true only if the reset cleared them.
    EXPECT_EQ(s.Punkte[1] == 0 && s.Punkte[4] == 0, c.yes);
    EXPECT_EQ(page.lines(), page3);
}

// The decision comes back as the return value, for the caller to act on.
TEST_P(Question, ExitAsksAndLeavesOnYesOnly)
{
    const QuestionCase c = GetParam();
    dialogs.answers = {c.yes};

    EXPECT_EQ(driver.confirmExit(), c.yes);

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, "question");
    EXPECT_EQ(dialogs.shown[0].text, "Do you really want to leave the game?");
    EXPECT_EQ(dialogs.shown[0].title, "Achtung");
}

INSTANTIATE_TEST_SUITE_P(Answers, Question,
                         ::testing::Values(QuestionCase{"Yes", true}, QuestionCase{"No", false}),
                         [](const auto& info) { return std::string(info.param.command); });

TEST_F(Season, ResetAfterTheLastMatchDayBringsTheStartButtonBack)
{
    league.chooseClubCount(8);
    click(14);
    // Without a hidden button to start from, the check after the reset would prove nothing.
    ASSERT_FALSE(controls.commandVisible);

    reset();

    EXPECT_TRUE(controls.commandVisible);
    EXPECT_EQ(controls.caption, "Start");
    click(1);
    EXPECT_EQ(s.Spieltag, 1);
    EXPECT_TRUE(league.isFixtureFileOpen());
}

TEST_F(Season, GoesOnWithoutComputingWhenTheFixtureFileCannotBeOpened)
{
    QTemporaryDir emptyDirectory;
    ASSERT_TRUE(emptyDirectory.isValid());
    // Changing the directory after startUp() still has an effect, because the fixture file's path
    // is put together only when the season's first click opens it.
    controls.directory = emptyDirectory.path();

    click(1);

    EXPECT_EQ(controls.caption, "Next");
    EXPECT_FALSE(controls.setupVisible);
    EXPECT_TRUE(controls.commandVisible);
    EXPECT_FALSE(league.isFixtureFileOpen());
    // One click, two reports: the open failure, then the match day's own that it has no
    // file to read. The click goes on after the first, so the player reads both.
    const QString path = emptyDirectory.filePath(QStringLiteral("DATA12.KVD"));
    // Opens the same missing file to get the system's own error text, so the expected message does
    // not depend on the platform's wording.
    QFile missing(path);
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.errors(),
              (QStringList{QStringLiteral("The fixture file \"%1\" cannot be opened: %2.")
                               .arg(path, missing.errorString()),
                           QStringLiteral("Match day 1 cannot be played from \"%1\": the fixture "
                                          "file is not open.")
                               .arg(path)}));
    // Match day 1 appears only in the message; the counter moves on only when a day is really
    // played, and the page is not even cleared.
    EXPECT_EQ(s.Spieltag, 0);
    EXPECT_EQ(page.clears(), 0);

    // With the file back in place, a reset and "Start" open it again.
    controls.directory = QStringLiteral(KALVUREM_DATA_DIR);
    // The failed start has already turned the button to "Next", so the reset is needed to get back
    // to a click that starts a season.
    reset();
    click(1);
    EXPECT_EQ(s.Spieltag, 1);
    EXPECT_TRUE(league.isFixtureFileOpen());
}
