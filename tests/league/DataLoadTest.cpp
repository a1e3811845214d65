/*
 * Runs the league's own DataLoad against scripted dialogs and checks what it does to the clubs,
 * the season and the controls. The dialog's answer is scripted first, then the load runs, then the
 * state is compared with expected values or with a snapshot taken beforehand. A successful load
 * must replace the clubs and put the season back to its start, while a cancelled or refused one
 * must leave the snapshot equal. The faulty files share one parameterized test, which starts from
 * a season two match days old.
 */
#include "fakes/LeagueRig.h"
#include "fakes/TestFolder.h"
#include "fakes/TestNames.h"
#include "league/BuiltInClubs.h"
#include "league/League.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

const QString twelveClubFile = QStringLiteral(KALVUREM_DATA_DIR "/TEAM12.KVT");

// A literal's bytes, NUL bytes included.
template <std::size_t N> QByteArray raw(const char (&text)[N])
{
    // N counts the literal's closing NUL, which is left out. The explicit length keeps inner NULs:
    // "A\0B" has N = 4 and gives 3 bytes, where a plain conversion would stop after "A".
    return QByteArray(text, N - 1);
}

// What a load may change, to compare before and after.
struct ClubsAndSeason
{
    QString TeamDatei;
    QStringList names;
    // Three entries a club, in the order MultiB, OB, DB, so club n starts at index 3 * (n - 1).
    QList<double> strengths;
    double Spieltag = 0;
    QList<int> points;
    QString caption;
    bool setupVisible = false;

    // Compares every member, so a field added here takes part at once, but snapshot() must fill it
    // or both sides just hold its default.
    bool operator==(const ClubsAndSeason&) const = default;
};

// GoogleTest finds this by its name and the argument's namespace. Strengths, points and
// setupVisible are not printed, so two snapshots that differ only there look the same in a failure
// message.
void PrintTo(const ClubsAndSeason& c, std::ostream* out)
{
    *out << c.TeamDatei.toStdString() << " / " << c.names.join('|').toStdString() << " / day "
         << c.Spieltag << " / " << c.caption.toStdString();
}

struct DataLoadFixture : public ::testing::Test, public LeagueRig
{
    TestFolder dir;

    DataLoadFixture()
    {
        controls.directory = QStringLiteral(KALVUREM_DATA_DIR);
        // Playing draws random numbers and none are scripted here; without a fallback of 0 or
        // more, ScriptedRandom would throw at the first draw.
        random.fallback = 0.5f;
        league.startUp();
    }

    void load(const QString& path)
    {
        // The answer has to be in place before DataLoad asks for it.
        dialogBackend.choose(path);
        league.DataLoad();
    }

    ClubsAndSeason snapshot() const
    {
        ClubsAndSeason c;
        c.TeamDatei = s.TeamDatei;
        for (int club = 1; club <= 12; ++club) {
            c.names.append(s.TeamName[club]);
            c.strengths << s.MultiB[club] << s.OB[club] << s.DB[club];
        }
        c.Spieltag = s.Spieltag;
        for (int slot = 1; slot <= 24; ++slot) {
            c.points.append(s.Punkte[slot]);
        }
        c.caption = controls.caption;
        c.setupVisible = controls.setupVisible;
        return c;
    }

    // A season under way with clubs from an earlier load: the state a refused load keeps.
    void playTwoMatchDaysOfTheSampleClubs()
    {
        // The ASSERT macros return from the function they stand in, so this helper must return
        // void, and a failure here ends the helper but not the test that called it.
        load(twelveClubFile);
        ASSERT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join('\n').toStdString();
        // Sets the controls apart from their state after a load ("Start", setup visible), so a
        // refused load that reset them would show up in the snapshot.
        controls.setCommandCaption(QStringLiteral("Next"));
        controls.setSetupControlsVisible(false);
        league.DataOpen();
        ASSERT_TRUE(league.SpieltagRechnung().isDone());
        // Taken between the two days, because pairings() reads only what Paarung holds at the
        // moment.
        firstPairings = pairings();
        ASSERT_TRUE(league.SpieltagRechnung().isDone());
    }

    QList<int> pairings() const
    {
        QList<int> clubs;
        for (int i = 1; i <= s.Teams; ++i) {
            clubs.append(s.Paarung[i]);
        }
        return clubs;
    }
    QList<int> firstPairings;
};

using DataLoad = DataLoadFixture;

} // namespace

TEST_F(DataLoad, AsksWithTheLoadDialogAndReadsTheChosenFile)
{
    load(twelveClubFile);

    ASSERT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join('\n').toStdString();
    ASSERT_EQ(dialogBackend.requests.size(), 1);
    const FileDialogRequest& asked = dialogBackend.requests[0];
    EXPECT_EQ(asked.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(asked.title, QStringLiteral("Load Team-File"));
    ASSERT_EQ(asked.filters.size(), 1);
    EXPECT_EQ(asked.filters[0].description, QStringLiteral("Kal Vurem Teams (*.KVT)"));
    EXPECT_EQ(asked.filters[0].patterns, QStringList{QStringLiteral("*.kvt")});
    EXPECT_EQ(commonDialog.CancelError, true);
    EXPECT_EQ(commonDialog.Flags, 0);

    EXPECT_EQ(s.TeamDatei, twelveClubFile);
    EXPECT_EQ(s.TeamName[2], QStringLiteral("Weißer Schwan HV"));
    EXPECT_EQ(s.TeamName[3], QStringLiteral("KVV 1669, Linhir"));
    EXPECT_EQ(s.MultiB[12], 0.85);
    EXPECT_EQ(s.OB[4], 1.05);
    // DB holds floats, hence the f: 1.05f widened to double is about 1.04999995 and would not
    // equal 1.05.
    EXPECT_EQ(s.DB[2], 1.05f);

    // Fractions show as the shortest text that reads back, in each value's own precision.
    league.OptionsSee();
    EXPECT_EQ(page.line(10), QStringLiteral("  Weißer Schwan HV").leftJustified(34) +
                                 QStringLiteral(" 1.1 ").leftJustified(10) +
                                 QStringLiteral(" 1.1 ").leftJustified(10) +
                                 QStringLiteral(" 1.05 "));
}

TEST_F(DataLoad, ReadsOnlyTheFirstEightClubsWithEightChosen)
{
    const ClubsAndSeason before = snapshot();
    league.chooseClubCount(8);
    load(twelveClubFile);

    ASSERT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join('\n').toStdString();
    EXPECT_EQ(s.TeamName[8], QStringLiteral("GSC Lond Linhir"));
    EXPECT_EQ(s.OB[8], 0.95);
    for (int club = 9; club <= 12; ++club) {
        SCOPED_TRACE(club);
        // The list counts from 0 and the clubs from 1, so club 9 is names[8].
        EXPECT_EQ(s.TeamName[club], before.names[club - 1]) << "clubs above 8 keep theirs";
        EXPECT_EQ(s.MultiB[club], 1);
        EXPECT_EQ(s.DB[club], 1);
    }
}

TEST_F(DataLoad, InMidSeasonStartsTheSeasonAgainFromTheFirstPairings)
{
    playTwoMatchDaysOfTheSampleClubs();
    ASSERT_EQ(s.Spieltag, 2);

    const QString other =
        dir.write(QStringLiteral("OTHER.KVT"),
                  fileBytes(twelveClubFile)
                      .replace("Schwarze Rose HV,1.1,1.2,1.1", "Nordlicht,1.5,1.25,1.5"));
    // The search text must match the sample file's first record byte for byte, since replace()
    // changes nothing when it finds no match. The new strengths put 1.25 only in the middle, so
    // OB[1] == 1.25 below also shows that the fields are read in the right order.
    load(other);
    ASSERT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join('\n').toStdString();
    EXPECT_EQ(s.Spieltag, 0);
    EXPECT_EQ(controls.caption, QStringLiteral("Start"));
    EXPECT_TRUE(controls.commandVisible);
    EXPECT_TRUE(controls.setupVisible);
    for (int slot = 1; slot <= 24; ++slot) {
        EXPECT_EQ(s.Punkte[slot], 0) << slot;
    }
    EXPECT_EQ(s.TeamDatei, other);
    EXPECT_EQ(s.TeamName[1], QStringLiteral("Nordlicht"));
    EXPECT_EQ(s.OB[1], 1.25);

    // The fixture file still open from mid-season is read again from its start.
    EXPECT_TRUE(league.isFixtureFileOpen());
    league.DataOpen();
    ASSERT_TRUE(league.SpieltagRechnung().isDone());
    EXPECT_EQ(s.Spieltag, 1);
    EXPECT_EQ(page.line(0), QStringLiteral("  1 .Game Day - KalVurem"));
    // firstPairings dates from day 1 of the earlier season; a file read on from where it stood
    // would not start with that day again.
    EXPECT_EQ(pairings(), firstPairings);
}

TEST_F(DataLoad, CancelChangesNothingAndSaysNothing)
{
    playTwoMatchDaysOfTheSampleClubs();
    const ClubsAndSeason before = snapshot();
    dialogBackend.cancel();
    league.DataLoad();
    // Looks at boxes of every kind since the test began, so the load and the two match days in the
    // helper must have been silent too.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DataLoad, ReportsADialogThatFailedAndChangesNothing)
{
    const ClubsAndSeason before = snapshot();
    dialogBackend.fail(QStringLiteral("the window system has no display"));
    league.DataLoad();
    EXPECT_EQ(dialogs.errors(),
              QStringList{"The load dialog cannot be shown: the window system has no display."});
    EXPECT_EQ(snapshot(), before);
}

// A faulty file: its message, and the clubs, the season and the team-file name as before.

namespace {

struct FaultyFile
{
    // Also becomes the test's name through namedBy, so descriptions must still differ once reduced
    // to letters and digits: "a NUL byte" becomes "ANULByte".
    std::string description;
    QByteArray bytes; // written to T.KVT; ignored when path is given
    QString path;     // instead of a file written here: "@dir" stands for the folder
    QString problem;  // the message, after the file's name
};

void PrintTo(const FaultyFile& c, std::ostream* out)
{
    *out << c.description;
}

// DataLoadFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FaultyTeamFileLoad : public DataLoadFixture, public ::testing::WithParamInterface<FaultyFile>
{
};

} // namespace

TEST_P(FaultyTeamFileLoad, IsRefusedByNameAndChangesNothing)
{
    playTwoMatchDaysOfTheSampleClubs();
    const ClubsAndSeason before = snapshot();
    const FaultyFile& c = GetParam();
    const QString path = c.path == QStringLiteral("@dir") ? dir.path()
                         : !c.path.isEmpty()              ? dir.filePath(c.path)
                                             : dir.write(QStringLiteral("T.KVT"), c.bytes);
    load(path);

    // Comparing the whole list demands exactly one error. The two-argument arg() fills both places
    // in one pass, so a percent sign in the path is not taken for a place marker.
    EXPECT_EQ(dialogs.errors(),
              QStringList{QStringLiteral("The team file \"%1\" %2").arg(path, c.problem)});
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyTeamFileLoad,
    ::testing::Values(
        FaultyFile{"missing", {}, "NONE.KVT", "cannot be opened: No such file or directory."},
        FaultyFile{"a folder", {}, "@dir", "cannot be opened: it is a folder."},
        FaultyFile{"eight records for twelve clubs",
                   "A,1,1,1\r\nB,1,1,1\r\nC,1,1,1\r\nD,1,1,1\r\nE,1,1,1\r\nF,1,1,1\r\nG,1,1,1\r\n"
                   "H,1,1,1\r\n",
                   {},
                   "cannot be loaded: line 8, record 9, field TeamName: the file ends before this "
                   "record."},
        FaultyFile{"a bad number in the last record",
                   "A,1,1,1\r\nB,1,1,1\r\nC,1,1,1\r\nD,1,1,1\r\nE,1,1,1\r\nF,1,1,1\r\nG,1,1,1\r\n"
                   "H,1,1,1\r\nI,1,1,1\r\nJ,1,1,1\r\nK,1,1,1\r\nL,1,1,abc\r\n",
                   {},
                   "cannot be loaded: line 12, record 12, field DB: \"abc\" is not a number."},
        FaultyFile{"a NUL byte",
                   raw("A,1,1,1\r\nB\0,1,1,1\r\n"),
                   {},
                   "cannot be loaded: line 2, record 2, field TeamName: it holds a NUL byte."}),
    namedBy(&FaultyFile::description));
