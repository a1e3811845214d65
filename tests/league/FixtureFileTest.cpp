/*
 * Checks how fixture files are read, whether the two shipped ones form proper seasons, and how
 * League opens and closes such a file. The reading tests write small files and take pairs with
 * readPair() until a status other than Complete comes back. The shipped files go through the same
 * helper, and their pairs are then counted by match day, club and venue. The DataOpen tests change
 * the start-up folder or the number of clubs and look at the dialogs and at whether a file is
 * open.
 */
#include "league/FixtureFile.h"
#include "fakes/CharGridPage.h"
#include "fakes/FakeControls.h"
#include "fakes/LeagueRig.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TestFolder.h"
#include "league/League.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <vector>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// Collects pairs up to the first read that is not Complete and hands that status out through end,
// if given. A file that cannot be opened records a test failure and gives an empty list, with end
// left untouched.
std::vector<FixturePair> readAllPairs(const QString& path, FixturePairRead::Status* end = nullptr)
{
    Result<std::unique_ptr<FixtureFile>> opened = FixtureFile::open(path);
    EXPECT_TRUE(opened.isOk()) << opened.message().toStdString();
    std::vector<FixturePair> pairs;
    if (!opened.isOk()) {
        return pairs;
    }
    const std::unique_ptr<FixtureFile> file = std::move(opened).value();
    for (;;) {
        const FixturePairRead read = file->readPair();
        if (read.status != FixturePairRead::Status::Complete) {
            if (end) {
                *end = read.status;
            }
            return pairs;
        }
        pairs.push_back(read.pair);
    }
}

} // namespace

// Reading pairs.

TEST(FixtureFileReading, ReadsTheSamePairsWhateverTheLayoutOverLines)
{
    TestFolder dir;
    const QByteArray layouts[] = {
        "1,2\r\n3,4\r\n5,6\r\n7,8\r\n2,1\r\n4,3\r\n6,5\r\n8,7\r\n",
        "1,2,3,4,5,6,7,8\r\n2,1,4,3,6,5,8,7\r\n",
        "1,2,3,4,5,6,7,8,2,1,4,3,6,5,8,7",
        "1\n2\n3\n4\n5\n6\n7\n8\r2\r1\r4\r3\r6\r5\r8\r7",
    };
    const std::vector<std::pair<qint64, qint64>> expected = {{1, 2}, {3, 4}, {5, 6}, {7, 8},
                                                             {2, 1}, {4, 3}, {6, 5}, {8, 7}};
    // A comma, CR LF, a lone LF and a lone CR all separate fields alike, so a pair may even be
    // split over two lines. The four layouts hold the same sixteen numbers and must give the same
    // eight pairs.
    for (const QByteArray& layout : layouts) {
        SCOPED_TRACE(layout.toStdString());
        FixturePairRead::Status end{};
        const auto pairs = readAllPairs(dir.write(QStringLiteral("F.KVD"), layout), &end);
        std::vector<std::pair<qint64, qint64>> got;
        for (const FixturePair& pair : pairs) {
            got.emplace_back(pair.home, pair.away);
        }
        EXPECT_EQ(got, expected);
        EXPECT_EQ(end, FixturePairRead::Status::FileEnded);
    }
}

TEST(FixtureFileReading, TellsWhyAPairCannotBeRead)
{
    using Status = FixturePairRead::Status;
    struct Case
    {
        const char* text;
        Status status;
        QByteArray field;
    };
    // In quotes, the first quote closes a field and what follows it is dropped, as ever.
    const Case cases[] = {
        {"3", Status::FileEnded, {}},           {"", Status::FileEnded, {}},
        {"3,\r\n5", Status::EmptyField, {}},    {",5", Status::EmptyField, {}},
        {"3,x", Status::NotWholeNumber, "x"},   {"3,2.0", Status::NotWholeNumber, "2.0"},
        {"3,5a", Status::NotWholeNumber, "5a"}, {"-,5", Status::NotWholeNumber, "-"},
        {"\"3\",5", Status::Complete, {}},      {" 3 , 5 \r\n", Status::Complete, {}},
        {R"("3""",5)", Status::Complete, {}},   {R"("3" x,5)", Status::Complete, {}},
    };
    TestFolder dir;
    // Reads one pair from a fresh file per case. "3" alone means the file ended before the second
    // number, while "3," followed by a line end has an empty second field, and the 5 on the next
    // line is not taken for it. Blanks around a number are ignored. Cases that succeed all spell
    // the pair 3 and 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Result<std::unique_ptr<FixtureFile>> opened =
            FixtureFile::open(dir.write(QStringLiteral("F.KVD"), c.text));
        ASSERT_TRUE(opened.isOk()) << opened.message().toStdString();
        const FixturePairRead read = opened.value()->readPair();
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.field, c.field);
        if (c.status == Status::Complete) {
            EXPECT_EQ(read.pair.home, 3);
            EXPECT_EQ(read.pair.away, 5);
        }
    }
}

TEST(FixtureFileReading, LeavesTheRangeOfClubNumbersToThePlayer)
{
    TestFolder dir;
    // Negative numbers, a plus sign, zero and 13 all pass: the reader asks for whole numbers and
    // knows nothing of how many clubs there are.
    const auto pairs = readAllPairs(dir.write(QStringLiteral("F.KVD"), "-1,13\r\n+4,0\r\n"));
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].home, -1);
    EXPECT_EQ(pairs[0].away, 13);
    EXPECT_EQ(pairs[1].home, 4);
    EXPECT_EQ(pairs[1].away, 0);
}

// The shipped fixture files.

struct ShippedFile
{
    const char* name;
    int clubs;
    int matchDays;
};

void PrintTo(const ShippedFile& f, std::ostream* out)
{
    *out << f.name << " (" << f.clubs << " clubs, " << f.matchDays << " match days)";
}

class ShippedFixtureFile : public ::testing::TestWithParam<ShippedFile>
{
};

TEST_P(ShippedFixtureFile, IsADoubleRoundRobinWithHomeAndAwayAlternating)
{
    const ShippedFile shipped = GetParam();
    const QString path = QStringLiteral(KALVUREM_DATA_DIR "/") + QLatin1String(shipped.name);
    const int n = shipped.clubs;
    const int pairsPerDay = n / 2;

    const QByteArray bytes = fileBytes(path);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts mean that no LF stands without a CR before it. For 8 clubs the next check
    // expects 14 x 4 = 56 lines, for 12 clubs 22 x 6 = 132.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "every line ends with CR LF";
    EXPECT_EQ(bytes.count("\r\n"), shipped.matchDays * pairsPerDay) << "one pair a line";

    FixturePairRead::Status end{};
    const std::vector<FixturePair> pairs = readAllPairs(path, &end);
    ASSERT_EQ(static_cast<int>(pairs.size()), shipped.matchDays * pairsPerDay);
    EXPECT_EQ(end, FixturePairRead::Status::FileEnded);

    std::map<std::pair<qint64, qint64>, int> meetings;
    std::map<qint64, QString> venues; // 'H' or 'A' per match day, per club
    for (int day = 0; day < shipped.matchDays; ++day) {
        std::set<qint64> playing;
        for (int p = 0; p < pairsPerDay; ++p) {
            const FixturePair& pair = pairs[static_cast<std::size_t>(day * pairsPerDay + p)];
            playing.insert(pair.home);
            playing.insert(pair.away);
            ++meetings[{pair.home, pair.away}];
            venues[pair.home] += QLatin1Char('H');
            venues[pair.away] += QLatin1Char('A');
        }
        // n different numbers with 1 as the lowest and n as the highest can only be 1 to n, so
        // together the three checks say that every club plays exactly once on this day.
        EXPECT_EQ(static_cast<int>(playing.size()), n) << "match day " << day + 1;
        EXPECT_EQ(*playing.begin(), 1);
        EXPECT_EQ(*playing.rbegin(), n);
    }

    for (int home = 1; home <= n; ++home) {
        for (int away = 1; away <= n; ++away) {
            // Looking up a pairing that never occurred inserts it with 0, the count expected for a
            // club against itself. All other ordered pairings must occur once.
            EXPECT_EQ(meetings[std::make_pair(qint64{home}, qint64{away})], home == away ? 0 : 1)
                << home << " at home against " << away;
        }
    }

    // The second half is the first with home and away swapped.
    const int half = shipped.matchDays / 2;
    // With 8 clubs a half has 7 days of 4 pairs, so pair 0 is compared with pair 28, pair 1 with
    // pair 29, and so on.
    for (int i = 0; i < half * pairsPerDay; ++i) {
        const FixturePair& first = pairs[static_cast<std::size_t>(i)];
        const FixturePair& second = pairs[static_cast<std::size_t>(i + half * pairsPerDay)];
        EXPECT_EQ(second.home, first.away);
        EXPECT_EQ(second.away, first.home);
    }

    // A mirrored season cannot do with fewer than 3n - 6 repeated venues in all; none may
    // run to three home or three away matches in a row.
    int repeats = 0;
    for (const auto& [club, venue] : venues) {
        SCOPED_TRACE(club);
        EXPECT_EQ(venue.count(QLatin1Char('H')), n - 1);
        EXPECT_FALSE(venue.contains(QLatin1String("HHH")) || venue.contains(QLatin1String("AAA")))
            << venue.toStdString();
        for (qsizetype i = 1; i < venue.size(); ++i) {
            repeats += venue[i] == venue[i - 1] ? 1 : 0;
        }
    }
    // A club that repeats a venue once in the first half does so again in the mirrored half and
    // once more where the halves meet: HAHHAHA is followed by AHAAHAH. With n - 2 such clubs that
    // makes 3(n - 2), or 18 for 8 clubs and 30 for 12.
    EXPECT_EQ(repeats, 3 * n - 6);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedFixtureFile,
                         ::testing::Values(ShippedFile{"DATA08.KVD", 8, 14},
                                           ShippedFile{"DATA12.KVD", 12, 22}),
                         [](const auto& info) {
                             // Test names may not hold the dot of a file name, so the number of
                             // clubs tells the cases apart.
                             return std::string("Clubs") + std::to_string(info.param.clubs);
                         });

// DataOpen.

struct DataOpenFixture : public ::testing::Test, public LeagueRig
{
    TestFolder dir;

    // The folder is set after startUp(), and tests change it again later: DataOpen() has to go by
    // the directory that stands in the controls when it is called.
    DataOpenFixture()
    {
        league.startUp();
        controls.directory = dir.path();
    }
};

using DataOpen = DataOpenFixture;

TEST_F(DataOpen, OpensTheSeasonsFileInTheStartUpFolder)
{
    dir.write(QStringLiteral("DATA12.KVD"), "1,2\r\n");

    league.DataOpen();

    EXPECT_TRUE(league.isFixtureFileOpen());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    league.closeFixtureFile();
    EXPECT_FALSE(league.isFixtureFileOpen());
}

TEST_F(DataOpen, ReportsAMissingFileByPathAndReasonAndLeavesNoneOpen)
{
    dir.write(QStringLiteral("DATA12.KVD"), "1,2\r\n");
    league.DataOpen();
    ASSERT_TRUE(league.isFixtureFileOpen());
    league.chooseClubCount(8); // there is no DATA08.KVD in the folder

    league.DataOpen();

    EXPECT_FALSE(league.isFixtureFileOpen()) << "the file still open was closed first";
    ASSERT_EQ(dialogs.errors().size(), 1);
    const QString message = dialogs.errors().first();
    EXPECT_TRUE(message.contains(QStringLiteral("\"%1/DATA08.KVD\"").arg(dir.path())))
        << message.toStdString();
    // The expected reason comes from a failed open of the same path, so the test does not depend
    // on the system's wording.
    QFile missing(dir.filePath(QStringLiteral("DATA08.KVD")));
    missing.open(QIODevice::ReadOnly);
    EXPECT_TRUE(message.contains(missing.errorString())) << message.toStdString();
}

TEST_F(DataOpen, JoinsARootFolderWithTwoSeparatorsAsItStands)
{
    controls.directory = QStringLiteral("/");
    // With such a file in the real root folder, DataOpen() would succeed and there would be no
    // message to look at.
    ASSERT_FALSE(QFile::exists(QStringLiteral("/DATA12.KVD")));

    league.DataOpen();

    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(QLatin1String("\"//DATA12.KVD\"")))
        << dialogs.errors().first().toStdString();
}

TEST_F(DataOpen, RefusesAFolderInPlaceOfAFile)
{
    QDir(dir.path()).mkdir(QStringLiteral("DATA12.KVD"));

    league.DataOpen();

    EXPECT_FALSE(league.isFixtureFileOpen());
    EXPECT_EQ(dialogs.errors().size(), 1);
}
