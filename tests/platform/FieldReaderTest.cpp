/*
 * Checks how FieldReader cuts comma-separated text into fields: where a field ends, what quotes
 * do, which positions it reports and where it gives up on a long field. The tests put their bytes
 * into a ReaderOver, which opens a QBuffer over them and builds the reader on it. From there they
 * either call read() and look at status, text and afterQuote, or go through nextField() and
 * allFields(), which keep just the text. Reading moves the reader forward, so the order of calls
 * within a test matters, and going back to an earlier field takes a seek.
 */
#include "platform/FieldReader.h"
#include "fakes/TestNames.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

using namespace kalvurem;

namespace {

// A reader over bytes in memory, as a file would hand them over.
struct ReaderOver
{
    // Members are initialised in the order they are declared. The buffer points at these bytes and
    // the reader works on the buffer, so reordering them would hand over an object that does not
    // exist yet.
    QByteArray bytes;
    QBuffer buffer{&bytes};
    FieldReader reader;

    // The comma expression opens the buffer before the reader is given it; opening it in the
    // constructor body would come after the reader is built.
    explicit ReaderOver(const QByteArray& text,
                        qsizetype maxFieldBytes = FieldReader::defaultMaxFieldBytes,
                        FieldReader::Quotes quotes = FieldReader::Quotes::FirstQuoteCloses)
        : bytes(text), reader((buffer.open(QIODevice::ReadOnly), buffer), maxFieldBytes, quotes)
    {
    }
};

// The next whole field, or nothing at the end of the file or for a field too long.
std::optional<QByteArray> nextField(FieldReader& reader)
{
    FieldRead field = reader.read();
    // A test that must tell the end of the file from a field too long calls read() and looks at
    // the status.
    if (field.status != FieldRead::Status::Field) {
        return std::nullopt;
    }
    return std::move(field.text);
}

QList<QByteArray> allFields(const QByteArray& text)
{
    ReaderOver over(text);
    QList<QByteArray> fields;
    // The loop asks whether there is a field, not whether it holds text, so the empty field in the
    // middle of "1,,2" does not end it. A field too long would.
    while (const std::optional<QByteArray> field = nextField(over.reader)) {
        fields.append(*field);
    }
    return fields;
}

} // namespace

// The field reader, as the fixture and team files use it.

TEST(FieldReader, SplitsAtCommasAndEveryKindOfLineEnd)
{
    struct Case
    {
        const char* text;
        QList<QByteArray> fields;
    };
    // A separator ends the field before it and opens none by itself: "1,2," gives two fields, and
    // a lone CR LF gives one empty field. CR LF is one line end, while LF CR is two, with an empty
    // field between them.
    const Case cases[] = {
        {"3,5\r\n4,6\r\n", {"3", "5", "4", "6"}},
        {"3,5\n4,6", {"3", "5", "4", "6"}},
        {"3,5\r4,6\r", {"3", "5", "4", "6"}},
        {"  3,\t 5\r\n", {"3", "5"}},
        {"1,,2", {"1", "", "2"}},
        {"1,\r\n2", {"1", "", "2"}},
        {"1\r\n\r\n2", {"1", "", "2"}},
        {"1\n\r2", {"1", "", "2"}},
        {"1,2,", {"1", "2"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(allFields(c.text), c.fields);
    }
}

TEST(FieldReader, KeepsCommasAndBlanksInsideQuotesAndDropsTheQuotes)
{
    EXPECT_EQ(allFields("\"Rose, HV  \",1.5\r\n\"\",2"),
              (QList<QByteArray>{"Rose, HV  ", "1.5", "", "2"}));
    EXPECT_EQ(allFields("\"A\" tail,B\r\n"), (QList<QByteArray>{"A", "B"}))
        << "text after the closing quote belongs to no field";
    // A quote left open is no failure: the field takes the rest of the file and still counts as a
    // field.
    EXPECT_EQ(allFields("\"open to the end"), (QList<QByteArray>{"open to the end"}));
}

// How each rule reads a quote inside quotes, and what it hands back of the text after the
// closing quote. The fixture files keep the first rule, under which "3""" reads as 3.
TEST(FieldReader, ReadsQuotesInsideQuotesByTheFormatsRule)
{
    using Quotes = FieldReader::Quotes;
    struct Case
    {
        const char* text;
        Quotes quotes;
        QByteArray field;
        QByteArray afterQuote;
    };
    // Take the bytes "A ""B"" C",1. Under the doubled rule each inner pair becomes one quote and
    // the field is A "B" C. Under the other rule the field closes at the second quote, as A and a
    // blank, and the rest up to the comma is handed back. Quotes are special just where the field
    // begins with one, so Plain ""x"" keeps all of its own. Blanks around the text handed back are
    // dropped.
    const Case cases[] = {
        {R"("A ""B"" C",1)", Quotes::DoubledQuoteIsAQuote, R"(A "B" C)", ""},
        {R"("""",1)", Quotes::DoubledQuoteIsAQuote, R"(")", ""},
        {R"("",1)", Quotes::DoubledQuoteIsAQuote, "", ""},
        {R"("Rose, HV",1)", Quotes::DoubledQuoteIsAQuote, "Rose, HV", ""},
        {"\"A\"  \t,1", Quotes::DoubledQuoteIsAQuote, "A", ""},
        {"\"A\"  x y \r\n1", Quotes::DoubledQuoteIsAQuote, "A", "x y"},
        {R"(Plain ""x"",1)", Quotes::DoubledQuoteIsAQuote, R"(Plain ""x"")", ""},
        {R"("A ""B"" C",1)", Quotes::FirstQuoteCloses, "A ", R"("B"" C")"},
        {R"("3""",1)", Quotes::FirstQuoteCloses, "3", R"("")"},
        {R"("3" x,1)", Quotes::FirstQuoteCloses, "3", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.quotes == Quotes::DoubledQuoteIsAQuote ? "doubled" : "first closes");
        ReaderOver over(c.text, FieldReader::defaultMaxFieldBytes, c.quotes);
        const FieldRead read = over.reader.read();
        EXPECT_EQ(read.status, FieldRead::Status::Field);
        EXPECT_EQ(read.text, c.field);
        EXPECT_EQ(read.afterQuote, c.afterQuote);
        // This holds only if read() has also gone past the leftover text and the separator behind
        // it.
        EXPECT_EQ(nextField(over.reader), QByteArray("1")) << "the next field follows";
    }

    ReaderOver open(R"("A"")"
                    "\r\n1",
                    FieldReader::defaultMaxFieldBytes, Quotes::DoubledQuoteIsAQuote);
    EXPECT_EQ(nextField(open.reader), QByteArray("A\"\r\n1"))
        << "a doubled quote does not close the field, which runs on to the end";
}

TEST(FieldReader, ComesBackToAPositionItReported)
{
    ReaderOver over("1,2\r\n3,4\r\n");
    FieldReader& reader = over.reader;
    nextField(reader);
    nextField(reader);
    // The mark must lie past both bytes of the CR LF. Between the two, the leftover LF would read
    // as an empty field after the seek.
    const qint64 mark = reader.position();
    EXPECT_EQ(nextField(reader), QByteArray("3"));
    EXPECT_EQ(nextField(reader), QByteArray("4"));
    EXPECT_EQ(nextField(reader), std::nullopt);

    // The reader has met the end of the file by now, and the seek must undo that as well.
    ASSERT_TRUE(reader.seek(mark));
    EXPECT_EQ(nextField(reader), QByteArray("3"));
}

TEST(FieldReader, ReportsPositionsExactlyWhereItReadsAhead)
{
    // Far more than one read-ahead, with CR LF line ends split across its edges somewhere.
    QByteArray text;
    for (int i = 0; i < 12000; ++i) {
        // This comes to 30,769 bytes. The last separator is a comma, which opens no further field,
        // so the count below is exactly 12,000.
        text += QByteArray::number(i % 13) + (i % 3 == 0 ? "\r\n" : ",");
    }
    ReaderOver over(text);
    FieldReader& reader = over.reader;
    std::vector<std::pair<qint64, QByteArray>> starts;
    // The position has to be taken before the field is read, since reading moves it to the start
    // of the next one.
    for (qint64 at = reader.position(); const std::optional<QByteArray> field = nextField(reader);
         at = reader.position()) {
        starts.emplace_back(at, *field);
    }
    ASSERT_EQ(starts.size(), 12000u);
    // The pattern of values and separators repeats every 39 fields. 997 shares no factor with 39,
    // so the 13 samples fall on different places in it.
    for (std::size_t i = 0; i < starts.size(); i += 997) {
        SCOPED_TRACE(i);
        const auto& [at, field] = starts[i];
        EXPECT_TRUE(text.mid(at).startsWith(field)) << "the field stands where it was reported";
        ASSERT_TRUE(reader.seek(at));
        EXPECT_EQ(nextField(reader), field);
    }
}

// Bounds.

struct LimitCase
{
    const char* description;
    QByteArray text;
    FieldRead::Status status;
    QByteArray field; // for one too long, what is kept of it
    FieldReader::Quotes quotes = FieldReader::Quotes::FirstQuoteCloses;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LimitCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LimitCase& c, std::ostream* out)
{
    *out << c.description;
}

class FieldLimit : public ::testing::TestWithParam<LimitCase>
{
};

// Every byte of a field as it stands in the file counts, so that no part of one runs on
// without end.
TEST_P(FieldLimit, CountsEveryByteTheFieldTakesUpInTheFile)
{
    const LimitCase& c = GetParam();
    ReaderOver over(c.text, 8, c.quotes);

    const FieldRead read = over.reader.read();

    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.text, c.field);
}

using Status = FieldRead::Status;
// The separator is not counted, the quotes and leading blanks are. "123456" with its quotes is
// just eight bytes; "1234567" reaches eight before its closing quote, which is the ninth. Six
// blanks leave room for two characters, hence 12.
INSTANTIATE_TEST_SUITE_P(
    EightBytes, FieldLimit,
    ::testing::Values(
        LimitCase{"plain field at the limit", "12345678,9", Status::Field, "12345678"},
        LimitCase{"plain field past the limit", "123456789,9", Status::TooLong, "12345678"},
        LimitCase{"plain field past the limit at the end", "123456789", Status::TooLong,
                  "12345678"},
        LimitCase{"quoted field with its quotes at the limit", "\"123456\"\r\n", Status::Field,
                  "123456"},
        LimitCase{"quoted field past the limit by its closing quote", "\"1234567\"",
                  Status::TooLong, "1234567"},
        LimitCase{"quoted field that never closes", "\"1,2,3,4,5", Status::TooLong, "1,2,3,4"},
        LimitCase{"blanks before the field", "      123", Status::TooLong, "12"},
        LimitCase{"blanks and no field", "         ", Status::TooLong, ""},
        LimitCase{"text dropped after the quote", "\"1\"2345678", Status::TooLong, "1"},
        LimitCase{"doubled quote with both its quotes at the limit", R"("12""34",5)", Status::Field,
                  R"(12"34)", FieldReader::Quotes::DoubledQuoteIsAQuote},
        LimitCase{"doubled quote past the limit", R"("12""345",5)", Status::TooLong, R"(12"345)",
                  FieldReader::Quotes::DoubledQuoteIsAQuote}),
    kalvurem::testing::namedBy(&LimitCase::description));

TEST(FieldReader, StopsAtTheLimitOfAFieldThatNeverEnds)
{
    // One line of ten million "x": the reader holds and reads no more than the limit.
    ReaderOver over(QByteArray(10'000'000, 'x'));

    const FieldRead read = over.reader.read();

    EXPECT_EQ(read.status, FieldRead::Status::TooLong);
    EXPECT_EQ(read.text, QByteArray(FieldReader::defaultMaxFieldBytes, 'x'));
    // One byte beyond the limit has to be read to tell a field that just fits from one that goes
    // on.
    EXPECT_EQ(over.reader.position(), FieldReader::defaultMaxFieldBytes + 1)
        << "the rest of the line is not read";
}

TEST(FieldReader, GivesNoFieldFromNextForOneTooLongAndTellsWhy)
{
    ReaderOver over("1,123456789,2", 8);

    EXPECT_EQ(over.reader.read().status, FieldRead::Status::Field);
    EXPECT_EQ(over.reader.read().status, FieldRead::Status::TooLong);

    ASSERT_TRUE(over.reader.seek(0));
    const FieldRead again = over.reader.read();
    EXPECT_EQ(again.status, FieldRead::Status::Field) << "seeking back starts afresh";
    EXPECT_EQ(again.text, QByteArray("1"));
}

TEST(FieldReader, SkipsAUtf8ByteOrderMarkOnlyWhereThereIsOne)
{
    // The literals are split because a hex escape takes in every hex digit after it: \xBF followed
    // directly by 3 would be one escape. Two bytes of a mark without the third are ordinary text,
    // so they must come back as part of the field.
    const std::pair<QByteArray, QList<QByteArray>> cases[] = {
        {"\xEF\xBB\xBF"
         "3,5",
         {"3", "5"}},
        {"3,5", {"3", "5"}},
        {"\xEF\xBB"
         "3",
         {"\xEF\xBB"
          "3"}},
        {"\xEF\xBB\xBF", {}},
        {"", {}},
    };
    for (const auto& [text, fields] : cases) {
        SCOPED_TRACE(text.toHex().toStdString());
        ReaderOver over(text);
        // The mark can stand only at the very start, so it is skipped before the first read.
        over.reader.skipUtf8ByteOrderMark();
        QList<QByteArray> got;
        while (const std::optional<QByteArray> field = nextField(over.reader)) {
            got.append(*field);
        }
        EXPECT_EQ(got, fields);
    }
}
