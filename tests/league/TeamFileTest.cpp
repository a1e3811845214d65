/*
 * Checks how the text of a team file becomes club records and how faulty input is refused. Tests
 * of the text itself pass literal bytes through readBytes to TeamFile::fromBytes, while tests of
 * paths, file kinds, sizes and the shipped samples go through TeamFile::read. Tables of cases
 * drive the parameterised tests: a struct carries the input and, where it differs from case to
 * case, the expected outcome. Each test first asserts whether the result is ok and only then asks
 * it for a value or a message. Strengths are compared exactly, without a tolerance.
 */
#include "league/TeamFile.h"
#include "fakes/TestFolder.h"
#include "fakes/TestNames.h"
#include "league/BuiltInClubs.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <sys/stat.h>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// A literal's bytes, NUL bytes included.
template <std::size_t N> QByteArray raw(const char (&text)[N])
{
    // N also counts the NUL that ends the literal, so one is taken off. Passing the length keeps
    // NUL bytes inside the text; without it QByteArray would stop at the first one and "Ro\0se"
    // would arrive as "Ro".
    return QByteArray(text, N - 1);
}

// The refusal test spells this path out in the message it expects, so the two must change
// together.
const QString anyPath = QStringLiteral("/teams/T.KVT");

Result<std::vector<TeamRecord>> readBytes(const QByteArray& bytes, int records)
{
    return TeamFile::fromBytes(bytes, anyPath, records);
}

// Three clubs whose every layout below must load alike.
const std::vector<TeamRecord> threeClubs{
    {QStringLiteral("Rose HV"), 1.25, 0.5, 1.75f},
    {QStringLiteral("Schwan, Linhir"), 2, 1, 0.1f},
    {QStringLiteral("Stahl"), 0.875, 3, 2},
};

// One way to write the records of threeClubs; the expected result is the same for all layouts and
// so is not stored here.
struct Layout
{
    const char* name;
    // A byte array and not a C string, because the last layout holds a NUL byte.
    QByteArray bytes;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as the type. It makes a failure show the case's name instead of a dump of the
// struct.
void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.name;
}

// Empty, but needed: TEST_P and INSTANTIATE_TEST_SUITE_P are tied together by this class name.
class TeamFileLayout : public ::testing::TestWithParam<Layout>
{
};

} // namespace

TEST_P(TeamFileLayout, LoadsTheSameClubs)
{
    const Result<std::vector<TeamRecord>> read = readBytes(GetParam().bytes, 3);
    ASSERT_TRUE(read.isOk()) << read.message().toStdString();
    // Must be an ASSERT: the loop below indexes the records by the size of threeClubs and would
    // run past a shorter list.
    ASSERT_EQ(read.value().size(), threeClubs.size());
    for (std::size_t i = 0; i < threeClubs.size(); ++i) {
        // Counts from 1, as the records in the refusal messages do.
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(read.value()[i].TeamName, threeClubs[i].TeamName);
        EXPECT_EQ(read.value()[i].MultiB, threeClubs[i].MultiB);
        EXPECT_EQ(read.value()[i].OB, threeClubs[i].OB);
        // Both sides are float. The 0.1 of the second club has no exact binary form, so it matches
        // only if the value read is rounded to the same float as 0.1f.
        EXPECT_EQ(read.value()[i].DB, threeClubs[i].DB) << "single precision, as written";
    }
}

// The second name keeps its comma inside quotes in every layout, so a reader that splits at each
// comma fails them all. The last layout goes on with a NUL byte and a 0xFF byte after the twelfth
// field; a NUL inside a wanted field is refused, so this loads only if reading stops at the last
// record asked for.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TeamFileLayout,
    ::testing::Values(
        Layout{"OneRecordPerLine", "Rose HV,1.25,0.5,1.75\r\n\"Schwan, Linhir\",2,1,0.1\r\n"
                                   "Stahl,0.875,3,2\r\n"},
        Layout{"AllOnOneLine", "Rose HV,1.25,0.5,1.75,\"Schwan, Linhir\",2,1,0.1,Stahl,0.875,3,2"},
        Layout{"OneFieldPerLine", "Rose HV\r\n1.25\r\n0.5\r\n1.75\r\n\"Schwan, Linhir\"\r\n2\r\n"
                                  "1\r\n0.1\r\nStahl\r\n0.875\r\n3\r\n2\r\n"},
        Layout{"BlanksAroundFields", "  Rose HV  ,\t1.25 , 0.5,  1.75\r\n  \"Schwan, Linhir\" , 2 "
                                     ",1 ,0.1\r\n\tStahl,0.875,3,2   \r\n"},
        Layout{"BlankLinesBetweenRecords", "\r\nRose HV,1.25,0.5,1.75\r\n\r\n   \r\n\"Schwan, "
                                           "Linhir\",2,1,0.1\r\n\r\nStahl,0.875,3,2\r\n\r\n"},
        Layout{"LineFeedsOnly",
               "Rose HV,1.25,0.5,1.75\n\"Schwan, Linhir\",2,1,0.1\nStahl,0.875,3,2"},
        Layout{"OtherNumberForms", "Rose HV,+1.25,.5,1.750\r\n\"Schwan, Linhir\",2.,01,0.10\r\n"
                                   "Stahl,0.8750,3.0,+2\r\n"},
        Layout{"AnythingAfterTheLastRecord",
               raw("Rose HV,1.25,0.5,1.75\r\n\"Schwan, Linhir\",2,1,0.1\r\nStahl,0.875,3,2\r\n"
                   "not,a,team,file\0\xff\r\n")}),
    namedBy(&Layout::name));

// Twelve records are offered and eight asked for. MultiB repeats the club's number, so the last
// record shows where reading stopped: "Club 8" with 8, not "Club 12" with 12.
TEST(TeamFile, ReadsOnlyTheRecordsAskedFor)
{
    const QByteArray twelve = [] {
        QByteArray text;
        for (int club = 1; club <= 12; ++club) {
            text +=
                "Club " + QByteArray::number(club) + "," + QByteArray::number(club) + ",1,1\r\n";
        }
        return text;
    }();
    const Result<std::vector<TeamRecord>> read = readBytes(twelve, 8);
    ASSERT_TRUE(read.isOk()) << read.message().toStdString();
    ASSERT_EQ(read.value().size(), 8u);
    EXPECT_EQ(read.value().back().TeamName, QStringLiteral("Club 8"));
    EXPECT_EQ(read.value().back().MultiB, 8);
}

// Quotes mark blanks as part of the name, so the three before the closing quote stay. They do not
// make a name by themselves, though: the BlankQuotedName case below is refused as empty.
TEST(TeamFile, KeepsTheBlanksOfAQuotedNameAndDropsThoseAfterAPlainOne)
{
    const Result<std::vector<TeamRecord>> read =
        readBytes("\"Rose HV   \",1,1,1\r\nSchwan   ,1,1,1\r\n", 2);
    ASSERT_TRUE(read.isOk()) << read.message().toStdString();
    EXPECT_EQ(read.value()[0].TeamName, QStringLiteral("Rose HV   "));
    EXPECT_EQ(read.value()[1].TeamName, QStringLiteral("Schwan"));
}

// A name field as CSV writers and spreadsheets write it, and the name it loads as: the
// name Python's csv module reads from it, blanks after the closing quote aside.

namespace {

struct NameField
{
    const char* description;
    // The field just as it stands in the file, quotes included but without the comma that ends it;
    // the test appends the rest of the record.
    QByteArray field;
    QString name;
};

void PrintTo(const NameField& c, std::ostream* out)
{
    *out << c.description;
}

class TeamFileName : public ::testing::TestWithParam<NameField>
{
};

} // namespace

TEST_P(TeamFileName, LoadsAsWritten)
{
    const NameField& c = GetParam();
    // The name is followed by three strengths and a whole second record. If the end of the name
    // were found in the wrong place, the fields after it would shift, and 0.95 or "B" would no
    // longer be where the checks below look.
    const Result<std::vector<TeamRecord>> read =
        readBytes(c.field + ",1.0,0.95,1.1\r\nB,1,1,1\r\n", 2);
    ASSERT_TRUE(read.isOk()) << read.message().toStdString();
    EXPECT_EQ(read.value()[0].TeamName, c.name);
    EXPECT_EQ(read.value()[0].OB, 0.95) << "the fields after the name stay in step";
    EXPECT_EQ(read.value()[1].TeamName, QStringLiteral("B"));
}

// Inside quotes a doubled quote stands for one, so the four quotes of OneQuote are an opening one,
// a pair giving a single quote, and a closing one. A quote opens a quoted field only at its start,
// hence the last case keeps both of its quotes as plain characters. The two encodings spell the
// same name: ß is C3 9F in UTF-8 and DF in Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Names, TeamFileName,
    ::testing::Values(
        NameField{"DoubledQuotesInsideQuotes", R"("A ""B"" C")", QStringLiteral(R"(A "B" C)")},
        NameField{"OneQuote", R"("""")", QStringLiteral(R"(")")},
        NameField{"BlanksAfterTheClosingQuote", "\"A\"  ", QStringLiteral("A")},
        NameField{"CommaInsideQuotes", R"("KVV 1669, Linhir")", QStringLiteral("KVV 1669, Linhir")},
        NameField{"DoubledQuotesInUtf8", "\"SV \"\"Blau-Wei\xC3\x9F\"\" \xC3\x9Cxheim\"",
                  QStringLiteral(R"(SV "Blau-Weiß" Üxheim)")},
        NameField{"DoubledQuotesInWindows1252", "\"SV \"\"Blau-Wei\xDF\"\" \xDCxheim\"",
                  QStringLiteral(R"(SV "Blau-Weiß" Üxheim)")},
        NameField{"QuotesInsideAPlainName", R"(SV "Blau" Linhir)",
                  QStringLiteral(R"(SV "Blau" Linhir)")}),
    namedBy(&NameField::description));

// Both limits belong to the allowed range; the cases TooLarge (1001) and TooSmall (-1000.5) below
// cover the other side. The third value shows that a negative fraction is accepted too.
TEST(TeamFile, TakesStrengthsUpToAThousandEitherSide)
{
    const Result<std::vector<TeamRecord>> read = readBytes("A,1000,-1000,-0.25\r\n", 1);
    ASSERT_TRUE(read.isOk()) << read.message().toStdString();
    EXPECT_EQ(read.value()[0].MultiB, 1000);
    EXPECT_EQ(read.value()[0].OB, -1000);
    EXPECT_EQ(read.value()[0].DB, -0.25f);
}

// Characters.

TEST(TeamFile, ReadsWindows1252OrUtf8Names)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QString first;
        QString second;
    };
    // The literals are split after \xDF and \x9F because a hex escape takes in every hex digit
    // that follows, and the "e" of "er" is one. In the mixed case E4 is followed by "r", which
    // cannot continue a UTF-8 sequence; read as Windows-1252, C3 9F then gives the two characters
    // U+00C3 and U+0178 in the first name.
    const Case cases[] = {
        {"Windows-1252",
         "Wei\xDF"
         "er Schwan,1,1,1\r\nVorw\xE4rts \x80,1,1,1\r\n",
         QStringLiteral("Weißer Schwan"), QStringLiteral("Vorwärts €")},
        {"UTF-8",
         "Wei\xC3\x9F"
         "er Schwan,1,1,1\r\nVorw\xC3\xA4rts \xE2\x82\xAC,1,1,1\r\n",
         QStringLiteral("Weißer Schwan"), QStringLiteral("Vorwärts €")},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBFWei\xC3\x9F"
         "er Schwan,1,1,1\r\nVorw\xC3\xA4"
         "rts \xE2\x82\xAC,1,1,1\r\n",
         QStringLiteral("Weißer Schwan"), QStringLiteral("Vorwärts €")},
        // One byte that is no UTF-8 makes the whole file Windows-1252, the first name too.
        {"mixed",
         "Wei\xC3\x9F"
         "er Schwan,1,1,1\r\nVorw\xE4rts,1,1,1\r\n",
         QStringLiteral("Wei\u00C3\u0178er Schwan"), QStringLiteral("Vorwärts")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<std::vector<TeamRecord>> read = readBytes(c.bytes, 2);
        // A failing ASSERT leaves the whole test, so the cases after it do not run.
        ASSERT_TRUE(read.isOk()) << read.message().toStdString();
        EXPECT_EQ(read.value()[0].TeamName, c.first);
        EXPECT_EQ(read.value()[1].TeamName, c.second);
    }
}

// Refusals: each names the file, the line on which the field starts, the record and the
// field.

namespace {

struct Faulty
{
    const char* name;
    QByteArray bytes;
    // How many records are asked for, which decides whether a short file is a fault: two records
    // are too few only when more are wanted.
    int records;
    // Quoted input is part of this text: it is cut after 40 characters and ends in an ellipsis,
    // and control characters appear as visible symbols, a tab as U+2409.
    QString problem; // after the file's name
};

void PrintTo(const Faulty& faulty, std::ostream* out)
{
    *out << faulty.name;
}

class FaultyTeamFile : public ::testing::TestWithParam<Faulty>
{
};

} // namespace

// Compares the whole message, so a change to the reader's wording has to be made in the table as
// well.
TEST_P(FaultyTeamFile, IsRefusedNamingTheLineTheRecordAndTheField)
{
    const Result<std::vector<TeamRecord>> read = readBytes(GetParam().bytes, GetParam().records);
    ASSERT_FALSE(read.isOk());
    EXPECT_EQ(read.message(), QStringLiteral("The team file \"/teams/T.KVT\" cannot be loaded: ") +
                                  GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyTeamFile,
    ::testing::Values(
        Faulty{"Empty", "", 8, "line 1, record 1, field TeamName: the file is empty."},
        Faulty{"BlankLinesOnly", "\r\n  \r\n", 8,
               "line 2, record 1, field TeamName: the file ends before "
               "this record."},
        Faulty{"TooFewRecords", "A,1,1,1\r\nB,1,1,1\r\n", 12,
               "line 2, record 3, field TeamName: the file ends before this record."},
        Faulty{"EndsInsideARecord", "A,1,1,1\r\nB,1\r\n", 2,
               "line 2, record 2, field OB: the file ends before this field."},
        Faulty{"NotANumber", "A,1,1,1\r\nB,1,1,1\r\nC,1,1,abc\r\n", 3,
               "line 3, record 3, field DB: \"abc\" is not a number."},
        Faulty{"NumberWithText", "A,1.5x,1,1\r\n", 1,
               "line 1, record 1, field MultiB: \"1.5x\" is not a number."},
        Faulty{"Exponent", "A,1,1e3,1\r\n", 1,
               "line 1, record 1, field OB: \"1e3\" is not a number."},
        Faulty{"TwoPoints", "A,1.2.3,1,1\r\n", 1,
               "line 1, record 1, field MultiB: \"1.2.3\" is not a number."},
        Faulty{"SignOnly", "A,1,-,1\r\n", 1, "line 1, record 1, field OB: \"-\" is not a number."},
        Faulty{"Infinity", "A,1,1,inf\r\n", 1,
               "line 1, record 1, field DB: \"inf\" is not a number."},
        Faulty{"Semicolons", "A;1;1;1\r\nB;1;1;1\r\n", 1,
               "line 2, record 1, field MultiB: \"B;1;1;1\" is not a number."},
        Faulty{"EmptyStrength", "A,1,,1\r\n", 1, "line 1, record 1, field OB: the field is empty."},
        Faulty{"CommaBeforeLineEnd", "A,1,\r\n1,1\r\n", 1,
               "line 1, record 1, field OB: the field is "
               "empty."},
        Faulty{"TooLarge", "A,1,1001,1\r\n", 1,
               "line 1, record 1, field OB: \"1001\" is not between -1000 and 1000."},
        Faulty{"TooSmall", "A,1,1,-1000.5\r\n", 1,
               "line 1, record 1, field DB: \"-1000.5\" is not between -1000 and 1000."},
        Faulty{"LongNumber", "A,1." + QByteArray(60, '0') + ",1,1\r\n", 1,
               "line 1, record 1, field MultiB: \"1." + QString(38, '0') +
                   "\u2026\" is longer than 40 "
                   "characters."},
        Faulty{"EmptyName", "A,1,1,1\r\n,1,1,1\r\n", 2,
               "line 2, record 2, field TeamName: the name is "
               "empty."},
        Faulty{"BlankQuotedName", "\"   \",1,1,1\r\n", 1,
               "line 1, record 1, field TeamName: the name is empty."},
        Faulty{"NameWithALineEnd", "A,1,1,1\r\n\"Rose\r\nHV\",1,1,1\r\n", 2,
               "line 2, record 2, field TeamName: the name holds a line end."},
        Faulty{"QuoteNeverClosed", "\"Rose,1,1,1\r\nB,1,1,1\r\n", 2,
               "line 1, record 1, field TeamName: the name holds a line end."},
        Faulty{"NulInAName", raw("A,1,1,1\r\nRo\0se,1,1,1\r\n"), 2,
               "line 2, record 2, field TeamName: it holds a NUL byte."},
        Faulty{"NulInAStrength", raw("A,1,1,1\r\nB,1,1\0,1\r\n"), 2,
               "line 2, record 2, field OB: it holds a NUL byte."},
        Faulty{"LongName", QByteArray(101, 'x') + ",1,1,1\r\n", 1,
               "line 1, record 1, field TeamName: the name \"" + QString(40, 'x') +
                   "\u2026\" is longer than 100 characters."},
        Faulty{"FieldPastTheReadersLimit", "A,1,1," + QByteArray(5000, '7') + "\r\n", 1,
               "line 1, record 1, field DB: \"" + QString(40, '7') +
                   "\u2026\" is longer than 40 characters."},
        Faulty{"ControlCharactersInAQuote", "A,1,1,\"1\t2\x1b\"\r\n", 1,
               "line 1, record 1, field DB: \"1\u24092\u241B\" is not a number."},
        Faulty{"TextAfterTheClosingQuote", "\"A\" x,1,1,1\r\n", 1,
               "line 1, record 1, field TeamName: the closing quote is followed by \"x\"; a "
               "quote inside quotes is written twice."},
        Faulty{"QuoteInsideQuotesWrittenOnce",
               "A,1,1,1\r\n\"SV \"Blau-Wei\xC3\x9F\" \xC3\x9Cxheim\",1.0,0.95,1.1\r\n", 2,
               "line 2, record 2, field TeamName: the closing quote is followed by "
               "\"Blau-Wei\u00DF\" \u00DCxheim\"\"; a quote inside quotes is written twice."},
        Faulty{"TextAfterAQuotedStrength", "A,\"1\" 2,1,1\r\n", 1,
               "line 1, record 1, field MultiB: the closing quote is followed by \"2\"; a quote "
               "inside quotes is written twice."},
        Faulty{"TrailingEmptyColumns",
               "Schwarze Rose HV,1.1,1.2,1.1,,\r\nKVV 1669,1.05,1.1,1.1,,\r\n", 2,
               "line 1, record 2, field TeamName: the name is empty."},
        Faulty{"OneFieldPerLine", "A\r\n1\r\n1\r\n1\r\nB\r\n1\r\nx\r\n1\r\n", 2,
               "line 7, record 2, field OB: \"x\" is not a number."},
        Faulty{"EveryKindOfLineEndAndABlankLine", "A,1,1,1\rB,1,1,1\nC,1,1,1\r\n\r\nD,1,x,1", 4,
               "line 5, record 4, field OB: \"x\" is not a number."},
        Faulty{"ByteOrderMark", "\xEF\xBB\xBF\xC3\x84,1,1,1\r\nB,1,y,1\r\n", 2,
               "line 2, record 2, field OB: \"y\" is not a number."},
        Faulty{"EndsAfterBlankLines", "A,1,1,1\r\n\r\n\r\n", 2,
               "line 3, record 2, field TeamName: the file ends before this record."}),
    namedBy(&Faulty::name));

// A megabyte is well below the 4194304 bytes a file may have, so the refusal comes from the length
// of the name and not from the size of the file. Twelve records are asked for and one is there,
// but the name is the first field and fails first.
TEST(TeamFile, RefusesAMegabyteNameByItsLengthInLinearTime)
{
    TestFolder dir;
    const QByteArray name(1024 * 1024, 'x');
    const QString path = dir.write(QStringLiteral("HUGE.KVT"), name + ",1,1,1\r\n");
    // Started after the file is written, so that only the reading is timed.
    QElapsedTimer clock;
    clock.start();
    const Result<std::vector<TeamRecord>> read = TeamFile::read(path, 12);
    const qint64 elapsed = clock.elapsed();
    ASSERT_FALSE(read.isOk());
    EXPECT_TRUE(read.message().contains(QStringLiteral("record 1, field TeamName: the name")))
        << read.message().toStdString();
    EXPECT_TRUE(read.message().endsWith(QStringLiteral("is longer than 100 characters.")));
    // The message may quote only the start of the name; with the full name it would be over a
    // million characters long.
    EXPECT_LT(read.message().size(), 200) << "quoted cut short";
    EXPECT_LT(elapsed, 1000) << "a quadratic reader takes minutes here";
}

// Content faults say "cannot be loaded", these say "cannot be opened". The FIFO has no writer and
// /dev/zero has no end, so a reader that simply opened and read them would hang here instead of
// failing a check.
TEST(TeamFile, RefusesWhatIsNoRegularFileOrTooLargeNamingIt)
{
    TestFolder dir;
    const QString fifo = dir.filePath(QStringLiteral("FIFO.KVT"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString missing = dir.filePath(QStringLiteral("MISSING.kve"));
    // One byte over the limit, the smallest size to be refused. The expected text below spells the
    // limit out as 4194304, so changing maxFileBytes means changing that text too.
    const QString large =
        dir.write(QStringLiteral("LARGE.KVT"), QByteArray(TeamFile::maxFileBytes + 1, ' '));
    struct Case
    {
        QString path;
        QString why;
    };
    const Case cases[] = {
        {missing, QStringLiteral("No such file or directory")},
        {dir.path(), QStringLiteral("it is a folder")},
        {fifo, QStringLiteral("it is a FIFO")},
        {QStringLiteral("/dev/zero"), QStringLiteral("it is a device")},
        {large, QStringLiteral("it is larger than 4194304 bytes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Result<std::vector<TeamRecord>> read = TeamFile::read(c.path, 12);
        ASSERT_FALSE(read.isOk());
        // Giving arg both strings at once fills the two markers in one pass, so a percent sign in
        // the path cannot be taken for a marker.
        EXPECT_EQ(read.message(),
                  QStringLiteral("The team file \"%1\" cannot be opened: %2.").arg(c.path, c.why));
    }
}

// The sample team files the game ships.

namespace {

struct Sample
{
    const char* name;
    // Serves as the number of lines expected in the file, the number of records to read and the
    // test's name.
    int clubs;
};

void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.name;
}

class ShippedTeamFile : public ::testing::TestWithParam<Sample>
{
};

} // namespace

TEST_P(ShippedTeamFile, HoldsTheBuiltInClubsWithStrengthsOfTheirOwn)
{
    const QString path = QStringLiteral(KALVUREM_DATA_DIR "/") + QLatin1String(GetParam().name);
    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(bytes.count("\r\n"), GetParam().clubs) << "one club a line, CR LF";
    // Together with the count above this rules out a bare line feed: if each LF is counted and the
    // CR LF pairs are just as many, every LF has its CR.
    EXPECT_EQ(bytes.count('\n'), GetParam().clubs);
    // In UTF-8 the byte after "Wei" would be C3, so finding DF there tells the encodings apart.
    EXPECT_TRUE(bytes.contains("Wei\xDF"
                               "er"))
        << "Windows-1252";

    const Result<std::vector<TeamRecord>> read = TeamFile::read(path, GetParam().clubs);
    ASSERT_TRUE(read.isOk()) << read.message().toStdString();
    // Gathered over all clubs: one MultiB or DB that is not a whole number is enough, and OB is
    // not looked at.
    bool fractional = false;
    for (int club = 1; club <= GetParam().clubs; ++club) {
        SCOPED_TRACE(club);
        const TeamRecord& record = read.value()[static_cast<std::size_t>(club - 1)];
        // Trimmed because the reader drops the blanks after a plain name, so a padded built-in
        // name would not match.
        const QString builtIn = builtInClubNames()[static_cast<std::size_t>(club - 1)].trimmed();
        // The third club is the exception: its expected name holds a comma, which loads as part of
        // the name only from a quoted field.
        EXPECT_EQ(record.TeamName, club == 3 ? QStringLiteral("KVV 1669, Linhir") : builtIn);
        fractional = fractional || record.MultiB != std::floor(record.MultiB) ||
                     record.DB != std::floor(record.DB);
    }
    EXPECT_TRUE(fractional);
}

INSTANTIATE_TEST_SUITE_P(Samples, ShippedTeamFile,
                         ::testing::Values(Sample{"TEAM12.KVT", 12}, Sample{"TEAM08.KVT", 8}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the file name with its dot cannot serve. The names must
                             // also differ, so a second sample with the same number of clubs would
                             // need another scheme.
                             return std::to_string(info.param.clubs) + "Clubs";
                         });
