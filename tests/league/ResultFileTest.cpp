#include "fakes/LeagueRig.h"
#include "fakes/StartUpFolder.h"
#include "league/League.h"
#include "league/ResultFileWriter.h"
#include "league/SeasonState.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// The lines of a result file as text, without their CR LF; a file that does not end its
// last line shows as an extra, unfinished line.
QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype end = bytes.indexOf("\r\n"); end >= 0; end = bytes.indexOf("\r\n", start)) {
        lines.append(QString::fromLatin1(bytes.mid(start, end - start)));
        start = end + 2;
    }
    if (start < bytes.size()) {
        lines.append(QString::fromLatin1(bytes.mid(start)) + QStringLiteral("<unfinished>"));
    }
    return lines;
}

// The seasons the stored result files were worked out from, each played by the league
// itself from the shipped fixture files.
struct StoredResult
{
    const char* file; // in tests/data/result
    int teams;
    // The strengths of the stored golden seasons (attack multiplier 0, so every score is
    // certain) instead of the built-in clubs' 1, 1, 1.
    bool goldenStrengths;
    int matchDays;
    // After a reset at the end of matchDays, this many days of the next season; -1: none.
    int daysAfterReset;
};

void PrintTo(const StoredResult& stored, std::ostream* out)
{
    *out << stored.file;
}

// The same strengths as the stored golden seasons: quarters only, which single precision
// holds exactly.
constexpr std::pair<double, float> goldenStrengths[12] = {
    {4.5, 1.0f},  {4.0, 0.5f},  {3.75, 1.5f},  {3.5, 2.0f},  {3.25, 0.75f}, {3.0, 1.25f},
    {2.75, 2.5f}, {2.5, 1.75f}, {2.25, 0.25f}, {2.0, 2.25f}, {1.5, 1.0f},   {1.0, 0.5f},
};

class StoredResultFile : public ::testing::TestWithParam<StoredResult>, public LeagueRig
{
protected:
    StartUpFolder folder;

    StoredResultFile()
    {
        controls.directory = folder.path();
        random.fallback = 0.5f; // two points for a win: no tie-break reads it for its value
        league.startUp();
    }

    void play(int days)
    {
        league.DataOpen();
        for (int day = 0; day < days; ++day) {
            ASSERT_TRUE(league.SpieltagRechnung().isDone());
        }
        if (league.season().Spieltag == league.season().Spieltage) {
            league.closeFixtureFile();
        }
    }
};

} // namespace

TEST_P(StoredResultFile, DataSaveWritesItByteForByte)
{
    const StoredResult stored = GetParam();
    league.chooseClubCount(stored.teams);
    if (stored.goldenStrengths) {
        for (int club = 1; club <= 12; ++club) {
            arranged.MultiB[club] = 0;
            arranged.OB[club] = goldenStrengths[club - 1].first;
            arranged.DB[club] = goldenStrengths[club - 1].second;
        }
    }
    if (stored.matchDays > 0) {
        play(stored.matchDays);
    }
    if (stored.daysAfterReset >= 0) {
        league.VariablesReset();
        play(stored.daysAfterReset);
    }

    ASSERT_TRUE(league.DataSave(QString()).isDone()) << dialogs.errors().join('\n').toStdString();

    const QByteArray expected =
        fileBytes(QStringLiteral(KALVUREM_TEST_DATA_DIR "/result/") + stored.file);
    const QByteArray written = folder.read(QStringLiteral("KalVurem.kve"));
    EXPECT_EQ(linesOf(written), linesOf(expected));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(linesOf(written).size(), 2 * stored.teams + 1);
}

INSTANTIATE_TEST_SUITE_P(Seasons, StoredResultFile,
                         ::testing::Values(StoredResult{"start-12-clubs.kve", 12, false, 0, -1},
                                           StoredResult{"start-8-clubs.kve", 8, false, 0, -1},
                                           StoredResult{"after-reset-12-clubs.kve", 12, true, 7, 1},
                                           StoredResult{"after-reset-8-clubs.kve", 8, true, 5, 1},
                                           StoredResult{"season-end-12-clubs.kve", 12, true, 22,
                                                        -1},
                                           StoredResult{"season-end-8-clubs.kve", 8, true, 14, -1}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

namespace {

// One club of an 8-club season whose other slots are empty, to look at single lines.
struct OneClub : ::testing::Test
{
    SeasonState s;

    OneClub()
    {
        s.Teams = 8;
        for (int club = 1; club <= 8; ++club) {
            s.MultiB[club] = 1;
            s.OB[club] = 1;
            s.DB[club] = 1;
        }
        // The counts as a reset leaves them; names and texts stay empty.
        for (int slot = 9; slot <= 16; ++slot) {
            s.Siege[slot] = 0;
            s.Unentschieden[slot] = 0;
            s.Niederlagen[slot] = 0;
            s.Tordifferenz[slot] = 0;
        }
    }

    QStringList lines() const { return linesOf(ResultFileWriter(s).bytes()); }
};

struct TeamListCase
{
    const char* name;
    QString teamName;
    double multiplier;
    double attack;
    float defence;
    QString line;
};

void PrintTo(const TeamListCase& c, std::ostream* out)
{
    *out << c.name;
}

class TeamListLine : public OneClub, public ::testing::WithParamInterface<TeamListCase>
{
};

} // namespace

TEST_P(TeamListLine, PutsTheStrengthsAtTheZonesAfterTheName)
{
    const TeamListCase c = GetParam();
    s.TeamName[1] = c.teamName;
    s.MultiB[1] = c.multiplier;
    s.OB[1] = c.attack;
    s.DB[1] = c.defence;

    EXPECT_EQ(lines().value(0), c.line);
}

// A position that stands exactly at a zone start moves on to the next one: a name of 14
// characters ends at column 15 and sends the first strength to 29, one of 28 to 43.
INSTANTIATE_TEST_SUITE_P(
    Names, TeamListLine,
    ::testing::Values(
        TeamListCase{"BuiltInName", QStringLiteral("Schwarze Rose HV  "), 1, 1, 1,
                     QStringLiteral("Schwarze Rose HV             1             1             1 ")},
        TeamListCase{"Name13", QString(13, 'N'), 1, 1, 1,
                     QString(13, 'N') + QStringLiteral("  1             1             1 ")},
        TeamListCase{"Name14", QString(14, 'N'), 1, 1, 1,
                     QString(14, 'N') + QString(14, ' ') +
                         QStringLiteral(" 1             1             1 ")},
        TeamListCase{"Name27", QString(27, 'N'), 1, 1, 1,
                     QString(27, 'N') + QStringLiteral("  1             1             1 ")},
        TeamListCase{"Name28", QString(28, 'N'), 1, 1, 1,
                     QString(28, 'N') + QString(14, ' ') +
                         QStringLiteral(" 1             1             1 ")},
        TeamListCase{"EmptyName", QString(), 1, 1, 1,
                     QString(14, ' ') + QStringLiteral(" 1             1             1 ")},
        // Strengths read from a team file may be fractional or negative; single precision
        // keeps the digits it was given.
        TeamListCase{"FractionalStrengths", QStringLiteral("Kleine Elf"), 1.5, 0.25, 0.1f,
                     QStringLiteral("Kleine Elf     1.5           0.25          0.1 ")},
        TeamListCase{"NegativeAndLarge", QStringLiteral("Kleine Elf"), -2, 1234.5, 12.75f,
                     QStringLiteral("Kleine Elf    -2             1234.5        12.75 ")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OneClub, WritesACharacterWindows1252CannotHoldAsAQuestionMark)
{
    // "ü" and "ß" have their bytes in Windows-1252; "Ł" and "ź" do not.
    s.TeamName[1] = QStringLiteral("Łódź Süß");

    const QByteArray bytes = ResultFileWriter(s).bytes();

    EXPECT_TRUE(bytes.startsWith("?\xF3"
                                 "d? S\xFC\xDF       1 "))
        << bytes.left(24).toHex(' ').constData();
}

TEST_F(OneClub, KeepsAStandingsLineWholeUpTo21CharactersAndBreaksItAfter)
{
    s.TeamName[9] = QString(21, 'A');
    s.TeamName[10] = QString(22, 'B');

    const QStringList file = lines();

    // 8 team-list lines, the empty line, then the standings with one line more.
    ASSERT_EQ(file.size(), 18);
    EXPECT_EQ(file[9], QStringLiteral(" 1   ") + QString(21, 'A') +
                           QStringLiteral("(   )   0   0   0     0       :           0  "));
    EXPECT_EQ(file[10], QStringLiteral(" 2   ") + QString(22, 'B'));
    EXPECT_EQ(file[11],
              QString(26, ' ') + QStringLiteral("(   )   0   0   0     0       :           0  "));
    EXPECT_EQ(
        file[12],
        QStringLiteral(" 3                        (   )   0   0   0     0       :           0  "));
}

TEST_F(OneClub, WritesAStandingsLineAtTheFilesOwnColumns)
{
    s.TeamName[9] = QStringLiteral("Adunaic Spatlin   ");
    s.VorplatzText[9] = QStringLiteral(" 11");
    s.Siege[9] = 10;
    s.Unentschieden[9] = 2;
    s.Niederlagen[9] = 0;
    s.Tordifferenz[9] = -12;
    s.ToreText[9] = QStringLiteral("103");
    s.GegentoreText[9] = QStringLiteral(" 15");
    s.Punkte[9] = 22;
    s.MinuspunkteText[9] = QStringLiteral("- 12");

    // The position, the name from column 6, then columns 27, 31, 34, 38, 42, 48, 53, 57, 68
    // and 72; a four-character goal text fills its gap, two-digit points fill theirs.
    EXPECT_EQ(lines().value(9),
              QStringLiteral(
                  " 1   Adunaic Spatlin      ( 11)   10  2   0    -12  103 : 15        22 - 12"));
}
