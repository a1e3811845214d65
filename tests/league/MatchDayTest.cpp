/*
 * Tests the playing of match days, from a single goal count up to whole seasons. The lower tests
 * feed scripted numbers to goalsFrom() and to MatchDayCalculator::play(), which takes a season and
 * a list of pairs and returns a new season with result lines. The upper ones go through the league
 * in a set order: choose the club count, write the fixture under the name that goes with it, call
 * DataOpen(), then SpieltagRechnung() for each match day. The refusal tests compare snapshots from
 * before and after, since a day that cannot be played must change nothing.
 */
#include "fakes/CharGridPage.h"
#include "fakes/FakeControls.h"
#include "fakes/LeagueRig.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/SeasonSnapshot.h"
#include "fakes/TestNames.h"
#include "league/BuiltInClubs.h"
#include "league/GoalRule.h"
#include "league/League.h"
#include "league/MatchDayCalculator.h"
#include "platform/TimeOfDayRandom.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// Day 1 of eight clubs, in the shipped file's layout.
const QByteArray eightClubDay = "1,2\r\n3,4\r\n5,6\r\n7,8\r\n";

// A started league that reads its fixture file from a folder of its own.
struct MatchDayRig : public LeagueRig
{
    QTemporaryDir dir;

    MatchDayRig()
    {
        league.startUp();
        controls.directory = dir.path();
        // Numbers drawn after the script has run out are 0.5. With strengths of 1 that gives 3.5 *
        // 0.5 = 1.75 at home and 3.1 * 0.5 = 1.55 away, so one goal each.
        random.fallback = 0.5f;
    }

    // s.DataDatei follows the chosen club count, so chooseClubCount() has to come first; otherwise
    // the file would lie under a name that DataOpen() does not look for. The default mode replaces
    // an existing file, while QIODevice::Append adds to it.
    void writeFixture(const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
    {
        QFile file(dir.filePath(s.DataDatei));
        // A failed ASSERT leaves this function but not the calling test, which runs on already
        // marked as failed.
        ASSERT_TRUE(file.open(mode));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    void copyShippedFixture(const QByteArray& extra = {})
    {
        QFile shipped(QStringLiteral(KALVUREM_DATA_DIR "/") + s.DataDatei);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        // The extra text is joined on directly and starts a new line because the shipped files end
        // with CR LF.
        writeFixture(shipped.readAll() + extra);
    }

    QList<int> pairings() const
    {
        QList<int> stored;
        // Paarung is filled from index 1: home clubs in slots 1 to Teams / 2, away clubs in the
        // slots after them.
        for (int i = 1; i <= s.Teams; ++i) {
            stored.append(s.Paarung[i]);
        }
        return stored;
    }
};

// Adds GoogleTest to the rig. The rig is a type of its own so that a plain TEST can build a new
// league for each row of its table. The aliases below give this one fixture several suite names.
struct MatchDayFixture : public ::testing::Test, public MatchDayRig
{
};

QString resultLine(const QString& home, const QString& away, int homeGoals, int awayGoals)
{
    // Two spaces and a name padded to 22 columns put the hyphen at column 24, counted from 0. A
    // longer name is not cut and would push it along.
    return QStringLiteral("  %1-  %2   %3 : %4 ")
        .arg(home.leftJustified(22), away.leftJustified(27))
        .arg(homeGoals)
        .arg(awayGoals);
}

// The smallest single-precision number from which the side scores `goals` with every
// strength 1: the exact edge of the goal model in double precision.
float firstNumberScoring(const GoalRule& rule, int goals)
{
    // Rounding to float can land on either side of the edge, so the first loop walks down until
    // the score falls short and the second walks up to the first number that reaches it. goals
    // must be at least 1: for 0 the first loop would arrive at 0.0f, which still scores 0, and
    // stay there.
    float r = static_cast<float>(goals / rule.scale);
    while (goalsFrom(rule, r, 1, 1, 1) >= goals) {
        r = std::nextafter(r, 0.0f);
    }
    while (goalsFrom(rule, r, 1, 1, 1) < goals) {
        r = std::nextafter(r, 1.0f);
    }
    return r;
}

using GoalModel = ::testing::Test;
using OnePairing = MatchDayFixture;
using MatchDay = MatchDayFixture;
using MatchDayError = MatchDayFixture;

} // namespace

TEST(GoalModel, FollowsTheRuleOfEachSide)
{
    struct Case
    {
        const char* what;
        const GoalRule& rule;
        float r;
        double multiB;
        double ob;
        float opposingDefence;
        double goals;
    };
    // The rows agree with scale * r * multiB + ob - opposingDefence, cut to a whole number and
    // held at 0 or above, with the random part doubled for high r. Worked pairing, home: 3.5 *
    // 0.75 * 2 = 5.25, plus 0.5, less 1.5, is 4.25, so 4 goals. Defence 5 at 0.96: 3.36 doubled is
    // 6.72, plus 1, less 5, is 2.72, so 2. Doubling after the subtraction would give 0 there.
    const Case cases[] = {
        {"home, low number", homeGoalRule, 0.28f, 1, 1, 1, 0},
        {"home, middle number", homeGoalRule, 0.6f, 1, 1, 1, 2},
        {"home, just below doubling", homeGoalRule, 0.954f, 1, 1, 1, 3},
        {"home, doubled", homeGoalRule, 0.956f, 1, 1, 1, 6},
        {"home, highest number", homeGoalRule, 0.99999994f, 1, 1, 1, 6},
        {"away, just below doubling", awayGoalRule, 0.974f, 1, 1, 1, 3},
        {"away, doubled", awayGoalRule, 0.976f, 1, 1, 1, 6},
        {"away, home doubling threshold not doubled", awayGoalRule, 0.96f, 1, 1, 1, 2},
        {"worked pairing, home", homeGoalRule, 0.75f, 2, 0.5, 1.5f, 4},
        {"worked pairing, away", awayGoalRule, 0.75f, 1, 1, 1, 2},
        {"defence 5, not doubled", homeGoalRule, 0.95f, 1, 1, 5, 0},
        {"defence 5, doubled", homeGoalRule, 0.96f, 1, 1, 5, 2},
        {"x between -1 and 0", homeGoalRule, 0.1f, 1, 1, 1.5f, 0},
        {"x well below 0", awayGoalRule, 0.0f, 1, 0, 3, 0},
        {"fractional strengths", homeGoalRule, 0.5f, 1.5, 0.25, 0.5f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(goalsFrom(c.rule, c.r, c.multiB, c.ob, c.opposingDefence), c.goals);
    }
}

TEST(GoalModel, ScoresEachGoalFromItsExactThresholdInDoublePrecision)
{
    for (const GoalRule* rule : {&homeGoalRule, &awayGoalRule}) {
        // With every strength 1 the scores go from 3 straight to 6, where doubling sets in, so 3
        // is the last edge that lies at goals / scale.
        for (int goals = 1; goals <= 3; ++goals) {
            SCOPED_TRACE(::testing::Message() << "scale " << rule->scale << ", goal " << goals);
            const float r = firstNumberScoring(*rule, goals);
            // The search finds an edge wherever it lies; this check ties it to the model, for
            // example to 1 / 3.5 = 0.2857143 for the first home goal.
            EXPECT_NEAR(r, goals / rule->scale, 1e-7);
            EXPECT_EQ(goalsFrom(*rule, std::nextafter(r, 0.0f), 1, 1, 1), goals - 1);
            EXPECT_EQ(goalsFrom(*rule, r, 1, 1, 1), goals);
        }
    }
}

TEST(GoalModel, MatchesTheExpectedDistributionWithEveryStrengthOne)
{
    // Every strength 1: x is 3.5 r at home and 3.1 r away, so each score has the share of
    // [0, 1) that its thresholds cut out.
    const std::map<int, double> home = {
        {0, 1 / 3.5}, {1, 1 / 3.5}, {2, 1 / 3.5}, {3, 0.955 - 3 / 3.5}, {6, 0.045}};
    // Three away goals need a number from 3 / 3.1 = 0.9677 up to 0.975, a share of about 0.0073;
    // doubling turns everything above that into 6.
    const std::map<int, double> away = {
        {0, 1 / 3.1}, {1, 1 / 3.1}, {2, 1 / 3.1}, {3, 0.975 - 3 / 3.1}, {6, 0.025}};
    double draws = 0;
    double homeWins = 0;
    for (const auto& [h, ph] : home) {
        for (const auto& [a, pa] : away) {
            if (h == a) {
                draws += ph * pa;
            } else if (h > a) {
                homeWins += ph * pa;
            }
        }
    }
    // The tables are checked against fixed figures before they serve as the yardstick: 0:0, 1:1
    // and 2:2 give 3 * 0.2857 * 0.3226 = 0.2765, and 3:3 and 6:6 add about 0.0018.
    ASSERT_NEAR(draws, 0.278, 0.0005);
    ASSERT_NEAR(homeWins, 0.415, 0.0005);

    TimeOfDayRandom generator;
    generator.reseed(20240611);
    const int pairings = 200000;
    std::map<int, int> homeCounts;
    std::map<int, int> awayCounts;
    int drawn = 0;
    int wonAtHome = 0;
    for (int i = 0; i < pairings; ++i) {
        // Home and away are drawn in statements of their own, because within one expression the
        // order of the two next() calls could be left open.
        const int h = static_cast<int>(goalsFrom(homeGoalRule, generator.next(), 1, 1, 1));
        const int a = static_cast<int>(goalsFrom(awayGoalRule, generator.next(), 1, 1, 1));
        ++homeCounts[h];
        ++awayCounts[a];
        drawn += h == a ? 1 : 0;
        wonAtHome += h > a ? 1 : 0;
    }

    // Five standard deviations: a fair generator fails this about once in two million runs.
    const auto expectShare = [&](int count, double p, const char* what) {
        // For the draws, sqrt(0.278 * 0.722 / 200000) is about 0.0010, so the measured share may
        // be off by 0.005.
        EXPECT_NEAR(double(count) / pairings, p, 5 * std::sqrt(p * (1 - p) / pairings)) << what;
    };
    for (const auto& [goals, p] : home) {
        SCOPED_TRACE(goals);
        expectShare(homeCounts[goals], p, "home goals");
    }
    for (const auto& [goals, p] : away) {
        SCOPED_TRACE(goals);
        expectShare(awayCounts[goals], p, "away goals");
    }
    // The lookups above added any expected score that had not come up, so a larger size can mean
    // only a score outside the table.
    EXPECT_EQ(homeCounts.size(), home.size()) << "no other home score comes from the numbers";
    EXPECT_EQ(awayCounts.size(), away.size()) << "no other away score comes from the numbers";
    expectShare(drawn, draws, "draws");
    expectShare(wonAtHome, homeWins, "home wins");
}

// One pairing played on the season, with scripted numbers.

TEST_F(OnePairing, BreaksALevelScoreOnlyWhenADrawEarnsNothing)
{
    struct Case
    {
        const char* what;
        double pu;
        double ps;
        QList<float> numbers; // home, away and, when due, the tie-break number
        int homeGoals;
        int awayGoals;
    };
    // In the third row 0.9 gives 3.15 at home and 0.97 gives 3.007 away, hence 3:3. In the fourth
    // 0.96 and 0.98 are both doubled, to 6.72 and 6.076, hence 6:6. The tie-break then adds one
    // goal to the side it favours.
    const Case cases[] = {
        {"0:0, tie-break above one half goes home", 0, 2, {0.1f, 0.1f, 0.51f}, 1, 0},
        {"0:0, tie-break of exactly one half goes away", 0, 2, {0.1f, 0.1f, 0.5f}, 0, 1},
        {"3:3 becomes 4:3", 0, 3, {0.9f, 0.97f, 0.9f}, 4, 3},
        {"6:6 becomes 6:7", 0, 2, {0.96f, 0.98f, 0.2f}, 6, 7},
        {"no tie-break when the scores differ", 0, 2, {0.6f, 0.1f}, 2, 0},
        {"a draw that earns a point stands", 1, 2, {0.1f, 0.1f}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeasonState before = s;
        before.PU = c.pu;
        before.PS = c.ps;
        ScriptedRandom random; // a number drawn beyond the script fails the test
        random.numbers = c.numbers;

        const PlayedMatchDay day = MatchDayCalculator(random).play(before, {{1, 2}});

        EXPECT_EQ(day.season.SpielTore[1], c.homeGoals);
        EXPECT_EQ(day.season.SpielTore[2], c.awayGoals);
        ASSERT_EQ(day.lines.size(), 1u);
        EXPECT_EQ(day.lines[0].homeGoals, c.homeGoals);
        EXPECT_EQ(day.lines[0].awayGoals, c.awayGoals);
        // A number left over would mean a draw that was not made, so this check and the missing
        // fallback together pin the exact count of draws.
        EXPECT_TRUE(random.numbers.isEmpty()) << "every scripted number was drawn";
    }
}

TEST_F(OnePairing, AddsTheResultToBothClubsRecords)
{
    struct Case
    {
        const char* what;
        double ps;
        QList<float> numbers;
        int punkte1, siege1, unentschieden1, niederlagen1;
        int punkte2, siege2, unentschieden2, niederlagen2;
        int tore1, tore2;
    };
    // After the numbers come points, wins, draws and losses of club 1, the same for club 2, then
    // the goals of both. Away win: 3.5 * 0.1 * 2 + 0.5 - 1.5 = -0.3 gives 0, and 3.1 * 0.99
    // doubled is 6.138, so 0:6. Draw: 3.5 * 0.5 * 2 + 0.5 - 1.5 = 2.5 against 3.1 * 0.7 = 2.17, so
    // 2:2.
    const Case cases[] = {
        {"worked pairing: home win", 2, {0.75f, 0.75f}, 2, 1, 0, 0, 0, 0, 0, 1, 4, 2},
        {"home win for three points", 3, {0.75f, 0.1f}, 3, 1, 0, 0, 0, 0, 0, 1, 4, 0},
        {"away win", 2, {0.1f, 0.99f}, 0, 0, 0, 1, 2, 1, 0, 0, 0, 6},
        {"draw", 2, {0.5f, 0.7f}, 1, 0, 1, 0, 1, 0, 1, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeasonState before = s;
        before.PS = c.ps;
        before.PU = 1;
        // The worked pairing's strengths: a strong home attack against a firm defence.
        before.MultiB[1] = 2;
        before.OB[1] = 0.5;
        before.DB[2] = 1.5f;
        // Starting values other than 0 show that a result is added to the record and does not
        // replace it.
        before.Punkte[1] = 10;
        before.Tore[2] = 5;
        ScriptedRandom random;
        random.numbers = c.numbers;

        const SeasonState after = MatchDayCalculator(random).play(before, {{1, 2}}).season;

        EXPECT_EQ(after.Punkte[1], 10 + c.punkte1);
        EXPECT_EQ(after.Siege[1], c.siege1);
        EXPECT_EQ(after.Unentschieden[1], c.unentschieden1);
        EXPECT_EQ(after.Niederlagen[1], c.niederlagen1);
        EXPECT_EQ(after.Punkte[2], c.punkte2);
        EXPECT_EQ(after.Siege[2], c.siege2);
        EXPECT_EQ(after.Unentschieden[2], c.unentschieden2);
        EXPECT_EQ(after.Niederlagen[2], c.niederlagen2);
        EXPECT_EQ(after.Tore[1], c.tore1);
        EXPECT_EQ(after.Gegentore[1], c.tore2);
        EXPECT_EQ(after.Tore[2], 5 + c.tore2);
        EXPECT_EQ(after.Gegentore[2], c.tore1);
        EXPECT_EQ(after.Heim, 1);
        EXPECT_EQ(after.Gast, 2);
        EXPECT_EQ(after.Spieltag, 1);
        EXPECT_EQ(s.Spieltag, 0) << "the season it started from is untouched";
    }
}

TEST_F(OnePairing, RecordsEachResultLineWithTheGoalsOfItsMoment)
{
    // A faulty file that pairs club 1 twice: its first line keeps the first score.
    random.numbers = {0.1f, 0.7f, 0.9f, 0.1f};

    const PlayedMatchDay day = MatchDayCalculator(random).play(s, {{1, 2}, {1, 3}});

    ASSERT_EQ(day.lines.size(), 2u);
    EXPECT_EQ(day.lines[0].homeGoals, 0);
    EXPECT_EQ(day.lines[0].awayGoals, 2);
    EXPECT_EQ(day.lines[1].homeGoals, 3);
    EXPECT_EQ(day.lines[1].awayGoals, 0);
    // SpielTore holds the goals of one match, so the second pairing writes 3 over the earlier 0.
    // Tore and Gegentore add up instead: 0 + 3 scored and 2 + 0 let in.
    EXPECT_EQ(day.season.SpielTore[1], 3);
    EXPECT_EQ(day.season.Tore[1], 3);
    EXPECT_EQ(day.season.Gegentore[1], 2);
    EXPECT_EQ(day.season.Niederlagen[1], 1);
    EXPECT_EQ(day.season.Siege[1], 1);
}

// With 8 clubs chosen, 9 lies outside the season but still inside the tables, as does 0, so the
// pairing is played and not refused.
TEST_F(OnePairing, PlaysAClubOutsideTheSeasonWithTheValuesAtItsIndex)
{
    league.chooseClubCount(8);
    // Club 9 gets 3.5 * 0.6 = 2.1, plus its own 1, less a defence of 0, which is 3.1 and so 3
    // goals.
    random.numbers = {0.6f, 0.9f};

    const PlayedMatchDay day = MatchDayCalculator(random).play(s, {{9, 0}});

    // Club 0 has no strengths: it scores nothing, and club 9 plays against no defence.
    EXPECT_EQ(day.season.SpielTore[9], 3);
    EXPECT_EQ(day.season.SpielTore[0], 0);
    // Slot 9 of the win and loss tables belongs to the ranked copy with 8 clubs; the goal
    // tables hold clubs only.
    EXPECT_EQ(day.season.Tore[9], 3);
    EXPECT_EQ(day.season.Gegentore[0], 3);
    EXPECT_EQ(day.season.Niederlagen[0], 1);
    EXPECT_EQ(day.lines[0].homeName, builtInClubNames()[8]);
    EXPECT_EQ(day.season.Paarung[1], 9);
    // The home half takes slots 1 to 4 with 8 clubs, so the first away club goes to slot 5.
    EXPECT_EQ(day.season.Paarung[5], 0);
}

// Whole match days from a fixture file.

TEST_F(MatchDay, PrintsTheHeadingAndOneResultLinePerPairing)
{
    league.chooseClubCount(8);
    copyShippedFixture();
    league.DataOpen();
    arranged.Spieltag = 2; // the third day of the season reads the first pairs of this file
    // The four numbers cover two pairings, home before away: 2.625 and 1.55 give 2:1, then 0.35
    // and 6.138 give 0:6. The other two pairings draw the fallback, so their scores are not
    // checked below.
    random.numbers = {0.75f, 0.5f, 0.1f, 0.99f};

    const Outcome outcome = league.SpieltagRechnung();

    ASSERT_TRUE(outcome.isDone()) << outcome.message().toStdString();
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(page.clears(), 1);
    EXPECT_EQ(page.line(0), QStringLiteral("  3 .Game Day - KalVurem"));
    EXPECT_EQ(page.line(1), QString());
    const auto& names = builtInClubNames();
    // The first pairs of the shipped file: 4 against 8, then 5 against 3.
    EXPECT_EQ(page.line(2), resultLine(names[3], names[7], 2, 1));
    EXPECT_EQ(page.line(3), resultLine(names[4], names[2], 0, 6));
    for (int line = 4; line < 6; ++line) {
        EXPECT_TRUE(page.line(line).startsWith(QLatin1String("  ")));
        EXPECT_EQ(page.line(line).mid(24, 1), QStringLiteral("-"));
    }
}

TEST(MatchDayPairing, StoresHomeClubsFirstAndAwayClubsHalfASeasonLater)
{
    struct Case
    {
        int teams;
        QByteArray day;
        QList<int> stored;
    };
    // The second row puts the whole day on one line. Its first pair is 12 against 1, so 12 goes to
    // slot 1 and 1 to slot 6 + 1 = 7.
    const Case cases[] = {
        {8, "1,2\r\n3,4\r\n5,6\r\n7,8\r\n", {1, 3, 5, 7, 2, 4, 6, 8}},
        {12, "12,1,2,11,3,10,4,9,5,8,6,7", {12, 2, 3, 4, 5, 6, 1, 11, 10, 9, 8, 7}},
    };
    // Each row plays on a league of its own; an assertion ends its row only.
    const auto playRow = [](const Case& c) {
        MatchDayRig rig;
        rig.league.chooseClubCount(c.teams);
        rig.writeFixture(c.day);
        rig.league.DataOpen();

        ASSERT_TRUE(rig.league.SpieltagRechnung().isDone());

        EXPECT_EQ(rig.pairings(), c.stored);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teams);
        playRow(c);
    }
}

TEST(MatchDaySeason, ReadsExactlyOneSeasonOfPairsFromTheFile)
{
    struct Case
    {
        int teams;
        int matchDays;
    };
    const auto playRow = [](const Case& c) {
        MatchDayRig rig;
        rig.league.chooseClubCount(c.teams);
        // One match day more than the season: it must still be there after the season.
        const QByteArray extra =
            c.teams == 8 ? "2,1,4,3,6,5,8,7\r\n" : "2,1,4,3,6,5,8,7,10,9,12,11\r\n";
        // A season is 132 pairs for 12 clubs and 56 for 8; the extra day lies right behind them.
        rig.copyShippedFixture(extra);
        rig.league.DataOpen();

        for (int day = 1; day <= c.matchDays; ++day) {
            ASSERT_TRUE(rig.league.SpieltagRechnung().isDone()) << "match day " << day;
        }
        const SeasonState& s = rig.s;
        for (int club = 1; club <= c.teams; ++club) {
            EXPECT_EQ(s.Siege[club] + s.Unentschieden[club] + s.Niederlagen[club], c.matchDays)
                << "club " << club;
        }
        ASSERT_TRUE(rig.league.SpieltagRechnung().isDone());
        QList<int> expected;
        // The extra day pairs 2 with 1, 4 with 3 and so on, which stores the even numbers first
        // and then the odd ones. Had the season taken one pair too many or too few, this day would
        // start at the wrong pair.
        for (int i = 0; i < c.teams / 2; ++i) {
            expected.append(2 * i + 2);
        }
        for (int i = 0; i < c.teams / 2; ++i) {
            expected.append(2 * i + 1);
        }
        EXPECT_EQ(rig.pairings(), expected);
    };
    for (const Case c : {Case{12, 22}, Case{8, 14}}) {
        SCOPED_TRACE(c.teams);
        playRow(c);
    }
}

TEST_F(MatchDay, StartsAgainFromTheFirstPairsWhenTheFileIsOpenedAgain)
{
    league.chooseClubCount(8);
    writeFixture(QByteArray(eightClubDay) + "2,1,4,3,6,5,8,7\r\n");
    league.DataOpen();
    ASSERT_TRUE(league.SpieltagRechnung().isDone());
    ASSERT_TRUE(league.SpieltagRechnung().isDone());
    // Makes sure that the file stands past its first day; otherwise the reopening below would
    // prove nothing.
    ASSERT_EQ(pairings(), (QList<int>{2, 4, 6, 8, 1, 3, 5, 7}));

    // Together these two calls start a new season: Spieltag counts from 0 again and the pairs come
    // from the top of the file, while the choice of 8 clubs stays.
    league.VariablesReset();
    league.DataOpen();
    ASSERT_TRUE(league.SpieltagRechnung().isDone());

    EXPECT_EQ(s.Spieltag, 1);
    EXPECT_EQ(pairings(), (QList<int>{1, 3, 5, 7, 2, 4, 6, 8}));
}

// A match day that cannot be played.

TEST(MatchDayRefusal, IsReportedAndChangesNothing)
{
    struct Case
    {
        QByteArray secondDay; // after a first day that plays
        QString problem;
    };
    // Club numbers are held to 0 to 12 even though 8 clubs play. The text with markup is exactly
    // 40 characters long and is quoted whole, while 41 letters are cut to 40 and an ellipsis.
    // Control characters appear as visible symbols, and a field in quotation marks may run over
    // line ends, which then belong to its text. A field of more than 65536 bytes has a message of
    // its own.
    const Case cases[] = {
        {"2,1\r\n4,3\r\n6,5\r\n8", "the file ends before pairing 4 is complete"},
        {"", "the file ends before pairing 1 is complete"},
        {"2,1\r\n4,13\r\n6,5\r\n8,7\r\n", "pairing 2 names club 13, outside 0 to 12"},
        {"-1,1\r\n4,3\r\n6,5\r\n8,7\r\n", "pairing 1 names club -1, outside 0 to 12"},
        {"2,1\r\n4,3\r\nx,5\r\n8,7\r\n", "pairing 3 has the field \"x\", which is no whole number"},
        {"2,1\r\n4,3\r\n6,5\r\n8,7.5\r\n",
         "pairing 4 has the field \"7.5\", which is no whole number"},
        {"2,1\r\n,3\r\n6,5\r\n8,7\r\n", "pairing 2 has an empty field"},
        // What the file holds is quoted as the characters it stands for, cut short.
        {"2,1\r\n<h1>Big</h1><a href=file:///etc>link</a>,3\r\n",
         "pairing 2 has the field \"<h1>Big</h1><a href=file:///etc>link</a>\", which is no "
         "whole number"},
        {"2,1\r\n4,K\xC3\xB6ln\x1B\r\n",
         "pairing 2 has the field \"Köln␛\", which is no whole number"},
        {"2,1\r\n4,3\r\n6,5\r\n8,\"FC\r\nKöln\r\n\"\r\n",
         "pairing 4 has the field \"FC␍␊Köln␍␊\", which is no whole number"},
        {"2,1\r\n4," + QByteArray(41, 'y') + "\r\n", "pairing 2 has the field \"" +
                                                         QString(40, QLatin1Char('y')) +
                                                         "…\", which is no whole number"},
        {"2,1\r\n" + QByteArray(10'000'000, 'x'),
         "pairing 2 has a field longer than 65536 bytes, which begins \"" +
             QString(40, QLatin1Char('x')) + "…\""},
    };
    const auto playRow = [](const Case& c) {
        MatchDayRig rig;
        rig.league.chooseClubCount(8);
        rig.writeFixture(QByteArray(eightClubDay) + c.secondDay);
        rig.league.DataOpen();
        ASSERT_TRUE(rig.league.SpieltagRechnung().isDone());
        const QStringList seasonBefore = seasonSnapshot(rig.s);
        const QStringList pageBefore = rig.page.lines();
        const int clearsBefore = rig.page.clears();

        // Several rows begin with valid pairs, so the season has to stay unchanged even when the
        // fault comes late in the day, after other pairs were read.
        const Outcome outcome = rig.league.SpieltagRechnung();

        // Both texts go into one arg() call, so a percent sign in the path cannot be taken for the
        // second placeholder.
        const QString expected = QStringLiteral("Match day 2 cannot be played from \"%1\": %2.")
                                     .arg(rig.dir.filePath(rig.s.DataDatei), c.problem);
        EXPECT_TRUE(outcome.isRefused());
        EXPECT_EQ(outcome.message(), expected);
        EXPECT_EQ(rig.dialogs.errors(), QStringList{expected});
        EXPECT_EQ(seasonSnapshot(rig.s), seasonBefore);
        EXPECT_EQ(rig.page.lines(), pageBefore);
        EXPECT_EQ(rig.page.clears(), clearsBefore) << "the page keeps what it showed";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem.left(80).toStdString());
        playRow(c);
    }
}

// A fixture file that is no regular file is refused by what it is, without waiting on it
// or reading without end; the season stays as it was. Were a FIFO opened or read, the test
// would hang and fail by CTest's timeout.

struct SpecialFile
{
    const char* description;
    QString kind;
    // Puts the special file at path, or says why it cannot.
    std::function<bool(const QString& path)> make;
};

void PrintTo(const SpecialFile& f, std::ostream* out)
{
    *out << f.description;
}

// The links to devices are expected to be reported as devices: what counts is the target and not
// the link.
bool linkTo(const char* target, const QString& path)
{
    return ::symlink(target, QFile::encodeName(path).constData()) == 0;
}

bool makeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // The name and a closing zero byte have to fit into sun_path. The address is zeroed above, so
    // the copied name is terminated; a folder path that is too long makes the test fail instead of
    // binding a shortened name.
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The socket stays in the file system after it is closed.
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return bound;
}

class SpecialFixtureFile : public ::testing::TestWithParam<SpecialFile>, public MatchDayRig
{
};

TEST_P(SpecialFixtureFile, IsRefusedByWhatItIsAndLeavesTheSeasonUnchanged)
{
    const SpecialFile& special = GetParam();
    const QString path = dir.filePath(s.DataDatei);
    ASSERT_TRUE(special.make(path)) << "cannot make " << special.description;
    const QStringList seasonBefore = seasonSnapshot(s);

    league.DataOpen();
    const Outcome outcome = league.SpieltagRechnung();

    EXPECT_FALSE(league.isFixtureFileOpen());
    EXPECT_TRUE(outcome.isRefused());
    ASSERT_EQ(dialogs.errors().size(), 2) << "the opening, then the match day that has no file";
    EXPECT_EQ(
        dialogs.errors()[0],
        QStringLiteral("The fixture file \"%1\" cannot be opened: %2.").arg(path, special.kind));
    EXPECT_EQ(seasonSnapshot(s), seasonBefore);
    EXPECT_EQ(page.clears(), 0);
}

// Opening a FIFO for reading normally waits for a writer, /dev/zero has no end, and /dev/null
// would pass for an empty file. The kind therefore has to be known before the first read.
INSTANTIATE_TEST_SUITE_P(
    NoRegularFile, SpecialFixtureFile,
    ::testing::Values(SpecialFile{"FIFO with no writer", QStringLiteral("it is a FIFO"),
                                  [](const QString& path) {
                                      return ::mkfifo(QFile::encodeName(path).constData(), 0600) ==
                                             0;
                                  }},
                      SpecialFile{"link to dev zero", QStringLiteral("it is a device"),
                                  [](const QString& path) { return linkTo("/dev/zero", path); }},
                      SpecialFile{"link to dev null", QStringLiteral("it is a device"),
                                  [](const QString& path) { return linkTo("/dev/null", path); }},
                      SpecialFile{"folder", QStringLiteral("it is a folder"),
                                  [](const QString& path) { return QDir().mkdir(path); }},
                      SpecialFile{"socket", QStringLiteral("it is a socket"), makeSocket}),
    namedBy(&SpecialFile::description));

TEST_F(MatchDayFixture, PlaysAFileThatBeginsWithAUtf8ByteOrderMark)
{
    league.chooseClubCount(8);
    // Taken as text, the three bytes of the mark would belong to the first field, which would then
    // be no whole number. The second day checks that reading also goes on correctly from a later
    // position.
    writeFixture("\xEF\xBB\xBF" + QByteArray(eightClubDay) + "2,1,4,3,6,5,8,7\r\n");
    league.DataOpen();

    ASSERT_TRUE(league.SpieltagRechnung().isDone()) << dialogs.errors().join('\n').toStdString();
    EXPECT_EQ(pairings(), (QList<int>{1, 3, 5, 7, 2, 4, 6, 8}));
    ASSERT_TRUE(league.SpieltagRechnung().isDone());
    EXPECT_EQ(pairings(), (QList<int>{2, 4, 6, 8, 1, 3, 5, 7}));

    // Opened again for the next season, it starts after the mark once more.
    league.VariablesReset();
    league.DataOpen();
    ASSERT_TRUE(league.SpieltagRechnung().isDone());
    EXPECT_EQ(pairings(), (QList<int>{1, 3, 5, 7, 2, 4, 6, 8}));
}

TEST_F(MatchDayError, ReportsThatNoFixtureFileIsOpen)
{
    // DataOpen() is left out on purpose of the test, yet the message names the full path: the
    // folder plus the file name for 12 clubs, the count after start-up.
    const QStringList seasonBefore = seasonSnapshot(s);

    const Outcome outcome = league.SpieltagRechnung();

    EXPECT_TRUE(outcome.isRefused());
    EXPECT_EQ(dialogs.errors(),
              QStringList{QStringLiteral("Match day 1 cannot be played from \"%1\": the fixture "
                                         "file is not open.")
                              .arg(dir.filePath(QStringLiteral("DATA12.KVD")))});
    EXPECT_EQ(seasonSnapshot(s), seasonBefore);
    EXPECT_EQ(page.clears(), 0);
}

TEST_F(MatchDayError, LeavesTheFileWhereTheDayBeganSoARetryReadsTheSamePairs)
{
    league.chooseClubCount(8);
    writeFixture(QByteArray(eightClubDay) + "2,1\r\n4,3\r\n6");
    league.DataOpen();
    ASSERT_TRUE(league.SpieltagRechnung().isDone());
    ASSERT_TRUE(league.SpieltagRechnung().isRefused());

    // Completes the pair begun by the lone 6 while the league still holds the file open. The retry
    // has to go back to 2,1; carrying on from where reading stopped would lose the first two
    // pairings of the day.
    writeFixture(",5\r\n8,7\r\n", QIODevice::Append);
    const Outcome retry = league.SpieltagRechnung();

    ASSERT_TRUE(retry.isDone()) << retry.message().toStdString();
    // The refused attempt does not count, so two match days have been played after three calls.
    EXPECT_EQ(s.Spieltag, 2);
    EXPECT_EQ(pairings(), (QList<int>{2, 4, 6, 8, 1, 3, 5, 7}));
}
