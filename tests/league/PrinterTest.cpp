/*
 * Checks the text that Printer lays out in columns and zones, on a file target and on pages, and
 * the strings that numbers turn into. Most layout tests pass a chain of calls to printedToFile()
 * and compare the bytes, where a character takes one column. FractionalPage stands in for a page
 * whose widths are not whole, to test positions and rounding. One test sends the same calls to
 * both kinds of target and expects equal lines. The number tests compare numberItem() and
 * numberText() for several types.
 */
#include "league/Printer.h"
#include "fakes/CharGridPage.h"
#include "league/BuiltInClubs.h"
#include "league/NumberText.h"
#include "league/SeasonState.h"
#include "league/SetupPage.h"
#include "league/TextFileTarget.h"

#include <gtest/gtest.h>

#include <QList>
#include <functional>
#include <limits>
#include <vector>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

using Calls = std::function<void(Printer&)>;

// Gives the calls a fresh file and a printer at column 1. No line end is added, so calls that do
// not finish with endLine() leave the last line open.
QByteArray printedToFile(const Calls& calls)
{
    TextFileTarget file;
    Printer printer(file);
    calls(printer);
    return file.bytes();
}

// Picks the 16-bit overload, since a bare literal is an int. The type matters because a number is
// shown in its own precision.
Int16 int16(int value)
{
    return static_cast<Int16>(value);
}

// A page whose columns and drawn texts have fractional widths, as with a real font: it
// records where each text was put and on which line.
class FractionalPage final : public PrintTarget
{
public:
    FractionalPage(qreal columnWidth, qreal charWidth)
        : columnWidth_(columnWidth), charWidth_(charWidth)
    {
    }

    struct Put
    {
        int line;
        qreal x;
        QString text;
    };

    qreal columnWidth() const override { return columnWidth_; }
    qreal textWidth(const QString& text) const override
    {
        // Added up one character at a time, as drawn advances add up.
        qreal width = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            width += charWidth_;
        }
        return width;
    }
    void put(qreal x, const QString& text) override { puts.push_back({line_, x, text}); }
    // Ignored here, as the positions to check arrive with put() itself.
    void advance(qreal, qreal) override {}
    void endLine() override { ++line_; }

    std::vector<Put> puts;

private:
    qreal columnWidth_;
    qreal charWidth_;
    int line_ = 0;
};

} // namespace

TEST(FilePrinting, ColumnMovesFillTheGapsWithBlanks)
{
    // " 1 " fills columns 1 to 3, so the move to 5 adds one blank. The blank printed there and AB
    // reach column 7, and two more blanks lead to the bracket in column 10.
    const QByteArray bytes = printedToFile([](Printer& p) {
        p.number(int16(1)).column(5).text(" ").text("AB").column(10).text("(").endLine();
    });

    EXPECT_EQ(bytes, QByteArray(" 1   AB  (\r\n"));
}

TEST(FilePrinting, ColumnMoveToTheColumnReachedWritesNothing)
{
    // " 12 " takes columns 1 to 4, so the position already stands at column 5.
    const QByteArray bytes = printedToFile(
        [](Printer& p) { p.number(int16(12)).column(5).text("x").column(6).text("y").endLine(); });

    EXPECT_EQ(bytes, QByteArray(" 12 xy\r\n"));
}

TEST(FilePrinting, ColumnMoveBehindThePositionEndsTheLineFirst)
{
    struct Case
    {
        const char* name;
        Calls calls;
        QByteArray expected;
    };
    // What counts is the next free column. After "ABCD" that is 5, so even a move to column 4 ends
    // the line and fills the new one with three blanks.
    const std::vector<Case> cases = {
        {"text run past the column", [](Printer& p) { p.text("ABCDEFG").column(5).text("x"); },
         "ABCDEFG\r\n    x\r\n"},
        {"text ending one column past it", [](Printer& p) { p.text("ABCD").column(4).text("x"); },
         "ABCD\r\n   x\r\n"},
        {"back to column 1", [](Printer& p) { p.text("AB").column(1).text("x"); }, "AB\r\nx\r\n"},
        {"two moves back in one call",
         [](Printer& p) { p.text("ABC").column(2).text("DEF").column(3).text("x"); },
         "ABC\r\n DEF\r\n  x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printedToFile([&](Printer& p) {
                      c.calls(p);
                      p.endLine();
                  }),
                  c.expected);
    }
}

TEST(FilePrinting, ZoneSeparatorGoesToTheNextZoneStart)
{
    struct Case
    {
        const char* name;
        Calls before;
        int expectedColumn;
    };
    // Zones start at columns 1, 15, 29 and 43, 14 apart. 18 characters leave the position at 19,
    // so the next start is 29. 14 characters leave it exactly on 15, and the separator still moves
    // on, to 29; after 13 it stands at 14 and moves a single column to 15.
    const std::vector<Case> cases = {
        {"18 characters from column 1", [](Printer& p) { p.text(QString(18, 'a')); }, 29},
        {"one-digit number at column 29", [](Printer& p) { p.column(29).number(int16(7)); }, 43},
        {"exactly at the zone start of 29", [](Printer& p) { p.text(QString(14, 'a')); }, 29},
        {"13 characters stop before it", [](Printer& p) { p.text(QString(13, 'a')); }, 15},
        {"nothing printed yet, at column 1", [](Printer&) {}, 15},
        {"two zones in a row", [](Printer& p) { p.text("a").zone(); }, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = printedToFile([&](Printer& p) {
            c.before(p);
            p.zone().text("x").endLine();
        });
        // The index counts from 0 and columns from 1. No case prints an x of its own beforehand,
        // so the first one found is the one behind the zone.
        EXPECT_EQ(bytes.indexOf('x') + 1, c.expectedColumn);
        EXPECT_EQ(bytes.size(), c.expectedColumn + 2) << "blanks only up to the zone, then CR LF";
    }
}

TEST(FilePrinting, EmptyTextAndUnsetNumberLeaveThePositionWhereItWas)
{
    const QByteArray bytes = printedToFile([](Printer& p) {
        p.text("A").text("").number(Number()).text("B").column(3).number(Number()).text("C");
        p.endLine();
    });

    EXPECT_EQ(bytes, QByteArray("ABC\r\n"));
}

TEST(FilePrinting, CallsEndingInContinueJoinIntoOneLine)
{
    const QByteArray single = printedToFile([](Printer& p) {
        p.text(" 3").column(5).text("Club").zone().number(Number(12)).column(20).text("x");
        p.endLine();
    });
    const QByteArray joined = printedToFile([](Printer& p) {
        p.text(" 3");
        p.column(5);
        p.text("Club").zone();
        p.number(Number(12));
        p.column(20).text("x").endLine();
    });

    EXPECT_EQ(joined, single);
    // The zone starts at column 15 and " 12 " ends at 19, one short of column 20.
    EXPECT_EQ(joined, QByteArray(" 3  Club       12  x\r\n"));
}

TEST(FilePrinting, EmptyCallLeavesAnEmptyLine)
{
    const QByteArray bytes = printedToFile([](Printer& p) {
        p.endLine();
        p.text("x").endLine();
        p.endLine();
    });

    EXPECT_EQ(bytes, QByteArray("\r\nx\r\n\r\n"));
}

TEST(FilePrinting, WritesOneWindows1252BytePerCharacter)
{
    // ß and ä stand in the built-in club names; € and … come from the Windows block of the
    // code page; Ω, a C1 control code and a character beyond the basic plane have no byte.
    const QString text = QStringLiteral("Weißer Vorwärts €…") + QChar(0x03A9) + QChar(0x0085) +
                         QString::fromUcs4(U"\U0001F600");
    // The last character takes two UTF-16 units but gives a single question mark, so the text
    // fills 21 columns although the string is 22 units long. The control code 0x85 becomes a
    // question mark too, even though the byte 0x85 exists and stands for the ellipsis.
    const QByteArray bytes = printedToFile([&](Printer& p) { p.text(text).column(25).text("|"); });

    // The literal is split because a hex escape takes in all hex digits after it, and the e behind
    // \xDF is one.
    EXPECT_EQ(bytes, QByteArray("Wei\xDF"
                                "er Vorw\xE4"
                                "rts \x80\x85???   |"))
        << "21 characters, so column 25 is three blanks away";
}

TEST(PagePrinting, EmptyCallAtTheTopLeavesTheFirstLineEmpty)
{
    CharGridPage page;
    Printer printer(page);

    printer.endLine();
    printer.text("x").endLine();

    EXPECT_EQ(page.lines(), QStringList({"", "x"}));
}

TEST(PagePrinting, PositionBetweenColumnStartsStaysOnTheLine)
{
    FractionalPage page(10, 6.5);
    Printer printer(page);

    // "abc" ends at 19.5, short of column 3 at 20; then the zone from 26 is 140.
    printer.text("abc").column(3).text("de").zone().text("f").column(2).text("g").endLine();

    // Four texts, four puts: moves to a column or zone draw nothing on a page, whereas in a file
    // they turn into blanks.
    ASSERT_EQ(page.puts.size(), 4u);
    EXPECT_EQ(page.puts[1].line, 0);
    EXPECT_DOUBLE_EQ(page.puts[1].x, 20);
    EXPECT_DOUBLE_EQ(page.puts[2].x, 140);
    EXPECT_EQ(page.puts[3].line, 1) << "column 2 lies behind 146.5";
    EXPECT_DOUBLE_EQ(page.puts[3].x, 10);
}

TEST(PagePrinting, RoundingOfDrawnWidthsDoesNotBreakTheLine)
{
    // Six advances of 7.1 add up to a hair more than the start of column 7 (6 x 7.1).
    FractionalPage page(7.1, 7.1);
    Printer printer(page);

    for (int i = 0; i < 6; ++i) {
        printer.text("a");
    }
    printer.column(7).text("x").zone().text("y").endLine();

    ASSERT_EQ(page.puts.size(), 8u);
    EXPECT_EQ(page.puts[6].line, 0);
    EXPECT_EQ(page.puts[7].line, 0);
    EXPECT_NEAR(page.puts[7].x, 14 * 7.1, 1e-9);
}

TEST(PagePrinting, PageAndFileShowTheSameText)
{
    SeasonState season;
    season.Turniername = QStringLiteral("Nordliga");
    season.PS = 3;
    season.PU = 0;
    season.Spieltage = 22;
    season.Teams = 12;
    const auto& names = builtInClubNames();
    for (int club = 1; club <= 12; ++club) {
        season.TeamName[club] = names[static_cast<std::size_t>(club - 1)];
        season.MultiB[club] = 1;
        season.OB[club] = club / 4.0;
        season.DB[club] = 0.1f * static_cast<float>(club);
    }
    // Far wider than a 14-column zone, so the setup page is also compared with a name that
    // overruns its place.
    season.TeamName[5] = QString(40, 'L');
    const Calls calls = [&](Printer& p) {
        printSetupPage(p, season);
        // Adds what the setup page may not contain: a negative number in a zone and a move back.
        // "b" stands at column 29, so the move to column 2 puts "c" on a line of its own.
        p.text("a").zone().number(int16(-3)).zone().text("b").column(2).text("c").endLine();
    };

    CharGridPage page;
    Printer pagePrinter(page);
    calls(pagePrinter);
    QByteArray bytes = printedToFile(calls);

    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // Without this the split would give one more, empty line at the end.
    bytes.chop(2);
    // Latin-1 reads back every byte these lines use, ß and ä included.
    const QStringList fileLines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(fileLines, page.lines());
}

namespace {

struct NumberCase
{
    QString actual;
    QString expected;
};

void expectAll(const std::vector<NumberCase>& cases)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index, counted from 0, names the case, as every failure is reported from this one
        // place.
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    }
}

} // namespace

TEST(NumberItem, ShowsSignDigitsAndATrailingBlankInEveryPrecision)
{
    // A blank or a minus sign comes first, then the digits, then one blank. Two entries stand
    // apart: an unset Number gives no text at all, not even blanks, and negative zero shows no
    // minus sign.
    expectAll({
        {numberItem(int16(-3)), "-3 "},
        {numberItem(int16(0)), " 0 "},
        {numberItem(int16(7)), " 7 "},
        {numberItem(int16(12)), " 12 "},
        {numberItem(-3.0f), "-3 "},
        {numberItem(0.0f), " 0 "},
        {numberItem(7.0f), " 7 "},
        {numberItem(12.0f), " 12 "},
        {numberItem(-3.0), "-3 "},
        {numberItem(0.0), " 0 "},
        {numberItem(7.0), " 7 "},
        {numberItem(12.0), " 12 "},
        {numberItem(Number(-3)), "-3 "},
        {numberItem(Number(0)), " 0 "},
        {numberItem(Number(7)), " 7 "},
        {numberItem(Number(12)), " 12 "},
        {numberItem(Number()), ""},
        {numberItem(-0.0), " 0 "},
    });
}

TEST(NumberItem, WholeValuesShowNoPointHoweverLarge)
{
    // No exponent appears, even with 16 digits. -32768 is the lowest 16-bit value, and its
    // positive counterpart would not fit the type.
    expectAll({
        {numberItem(22.0f), " 22 "},
        {numberItem(1e6f), " 1000000 "},
        {numberItem(1e6), " 1000000 "},
        {numberItem(1e15), " 1000000000000000 "},
        {numberItem(int16(-32768)), "-32768 "},
    });
}

TEST(NumberItem, FractionsShowTheShortestDigitsOfTheirOwnPrecision)
{
    // The digits are the fewest that lead back to the same value in the same type. A float 0.1
    // shows as 0.1, but widened to double first it shows the 17 digits of the last case, so a
    // conversion before printing changes the text.
    expectAll({
        {numberItem(0.1f), " 0.1 "},
        {numberItem(2.5f), " 2.5 "},
        {numberItem(-0.25f), "-0.25 "},
        {numberItem(1.0f / 3.0f), " 0.33333334 "},
        {numberItem(0.1), " 0.1 "},
        {numberItem(2.5), " 2.5 "},
        {numberItem(1.0 / 3.0), " 0.3333333333333333 "},
        {numberItem(Number(1.75)), " 1.75 "},
        {numberItem(static_cast<double>(0.1f)), " 0.10000000149011612 "},
    });
}

TEST(NumberText, IsTheItemWithoutItsTrailingBlank)
{
    expectAll({
        {numberText(int16(14)), " 14"},
        {numberText(int16(0)), " 0"},
        {numberText(int16(-3)), "-3"},
        {numberText(14.0f), " 14"},
        {numberText(0.0f), " 0"},
        {numberText(-3.0f), "-3"},
        {numberText(14.0), " 14"},
        {numberText(-3.0), "-3"},
        {numberText(Number(14)), " 14"},
        {numberText(Number(0)), " 0"},
        {numberText(0.1f), " 0.1"},
    });
}

TEST(NumberText, TheLongestValuesShowEveryDigit)
{
    // The largest double has 309 digits; the smallest subnormal one, in fixed notation,
    // 323 zeros after the point before its one significant digit.
    const QString largest = numberText(std::numeric_limits<double>::max());
    // One place for the sign, which is a blank here, and 309 digits.
    EXPECT_EQ(largest.size(), 1 + 309);
    EXPECT_TRUE(largest.startsWith(QStringLiteral(" 17976931348623157")));
    // The smallest value is about 4.94e-324, for which the single digit 5 is enough. It stands in
    // the 324th place after the point, behind 323 zeros.
    const QString smallest = QStringLiteral("0.") + QString(323, QChar('0')) + QChar('5');
    EXPECT_EQ(numberText(-std::numeric_limits<double>::denorm_min()), QChar('-') + smallest);
    EXPECT_EQ(numberItem(std::numeric_limits<double>::denorm_min()),
              QChar(' ') + smallest + QChar(' '));
    EXPECT_EQ(numberItem(std::numeric_limits<double>::quiet_NaN()), QStringLiteral(" NaN "));
}
