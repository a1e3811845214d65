/*
 * Checks how wide a page column must be for every text to fit before the next column move. Printer
 * calls go into a ColumnFitMeter, whose character measure is passed in, so the expected widths can
 * be worked out by hand. The same measure is then applied to the real pages, and a last test shows
 * that the standings walked through do reach the extremes of a season.
 */
#include "league/ColumnFitMeter.h"
#include "league/PageColumnWidth.h"
#include "league/Printer.h"
#include "league/ReachableStandings.h"
#include "league/SeasonState.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>
#include <vector>

using namespace kalvurem;

namespace {

using Calls = std::function<void(Printer&)>;

qreal oneUnitACharacter(const QString& text)
{
    // One unit for each character turns widths into plain character counts, with no font involved.
    return static_cast<qreal>(text.size());
}

} // namespace

TEST(ColumnFit, EachGapNeedsItsTextsSpreadOverTheColumnsItSpans)
{
    struct Case
    {
        const char* name;
        Calls calls;
        qreal expected;
    };
    // Each expected value is characters divided by columns spanned, counted from column 1 at the
    // start of a line. "abcdef" before column 4 spans three columns, so 6 / 3 = 2. The number 12
    // prints as " 12 ", four characters over four columns, so 1.
    const std::vector<Case> cases = {
        {"a text before a column move", [](Printer& p) { p.text("abcdef").column(4); }, 2},
        {"joined texts add up", [](Printer& p) { p.text("ab").text("cd").column(3); }, 2},
        {"a gap begins at the column moved to",
         [](Printer& p) { p.column(10).text("abc").column(13); }, 1},
        {"a number item with its blanks", [](Printer& p) { p.number(Int16(12)).column(5); }, 1},
        {"the widest gap decides",
         [](Printer& p) { p.text("ab").column(3).text("abcdef").column(5); }, 3},
        {"gaps on other lines count too",
         [](Printer& p) { p.text("a").column(2).endLine().text("abc").column(2); }, 3},
        {"the last texts of a line have no column after them",
         [](Printer& p) { p.text("ab").column(3).text(QString(40, 'x')).endLine(); }, 1},
        {"a move to where the position stands asks nothing",
         [](Printer& p) { p.column(5).column(5).endLine(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnFitMeter meter(oneUnitACharacter);
        Printer printer(meter);
        c.calls(printer);
        EXPECT_DOUBLE_EQ(meter.narrowestColumnWidth(), c.expected);
    }
}

// The pages were laid out in character columns, as the result file still is: every value a
// season reaches fits them, and the widest fill their gap to the last character.
TEST(ColumnFit, EveryPageFitsCharacterColumnsExactly)
{
    // Above 1 some text would overrun its gap; below 1 no gap would be filled to its last
    // character.
    EXPECT_DOUBLE_EQ(fittingColumnWidth(oneUnitACharacter), 1);
}

TEST(ReachableStandings, ShowEveryExtremeOfASeasonOfTheBuiltInClubs)
{
    QSet<QString> goalTexts;
    QSet<QString> minusPointTexts;
    QSet<QString> previousRanks;
    double leastDifference = 0;
    double mostDifference = 0;
    double mostWins = 0;
    int mostPoints = 0;
    forEachReachableStandings([&](const SeasonState& s) {
        ASSERT_EQ(s.Teams, 12);
        // With 12 clubs these are slots 13 to 24.
        for (int slot = s.Teams + 1; slot <= 2 * s.Teams; ++slot) {
            goalTexts << s.ToreText[slot] << s.GegentoreText[slot];
            minusPointTexts << s.MinuspunkteText[slot];
            previousRanks << s.VorplatzText[slot];
            leastDifference = std::min(leastDifference, s.Tordifferenz[slot].value());
            mostDifference = std::max(mostDifference, s.Tordifferenz[slot].value());
            mostWins = std::max(mostWins, s.Siege[slot].value());
            mostPoints = std::max(mostPoints, int(s.Punkte[slot]));
        }
    });

    // The sets drop duplicates, so their sizes count distinct texts.
    EXPECT_EQ(goalTexts.size(), 133); // 0 to 132
    EXPECT_TRUE(goalTexts.contains("  0"));
    EXPECT_TRUE(goalTexts.contains(" 132"));
    EXPECT_EQ(minusPointTexts.size(), 46); // "- 0" to "- 44", and none under three points
    EXPECT_TRUE(minusPointTexts.contains("- 44"));
    EXPECT_TRUE(minusPointTexts.contains(""));
    EXPECT_EQ(previousRanks.size(), 13); // none yet, then " 1" to " 12"
    EXPECT_TRUE(previousRanks.contains(" 12"));
    EXPECT_EQ(leastDifference, -132);
    // Twelve clubs play 22 match days, so 132 is six goals a match and 66 points are 22 wins at
    // three each.
    EXPECT_EQ(mostDifference, 132);
    EXPECT_EQ(mostWins, 22);
    EXPECT_EQ(mostPoints, 66);
}
