#include "fakes/CharGridPage.h"
#include "fakes/FakeControls.h"
#include "fakes/LeagueRig.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TestNames.h"
#include "league/League.h"
#include "league/SeasonDriver.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cmath>

#include <gtest/gtest.h>
#include <ostream>

using namespace kalvurem;
using namespace kalvurem::testing;

// A whole 12-club season played through the season driver and compared, page by page and
// line by line, with the pages stored in tests/data/golden. With every attack multiplier
// at 0 the random numbers leave the scores alone: a side scores the whole part of its
// attack base less the other side's defence, so every result, and the table after it,
// can be checked by hand. Only the tie-break of a level score under "no point for a
// draw" takes a random number, from a fixed script.
//
// After a deliberate change to the pages, write the stored pages afresh with
//     KALVUREM_UPDATE_GOLDEN=1 ./season_tests --gtest_filter='GoldenSeason*'
// and read the difference before committing it.

namespace {

struct Strength
{
    double attack;
    float defence;
};

// Quarters only, so that no strength is rounded on its way into single precision.
constexpr Strength strengths[12] = {
    {4.5, 1.0f},  {4.0, 0.5f},  {3.75, 1.5f},  {3.5, 2.0f},  {3.25, 0.75f}, {3.0, 1.25f},
    {2.75, 2.5f}, {2.5, 1.75f}, {2.25, 0.25f}, {2.0, 2.25f}, {1.5, 1.0f},   {1.0, 0.5f},
};

struct PointsRule
{
    const char* name;
    double pointsForWin;
    double pointsForDraw;
};

void PrintTo(const PointsRule& rule, std::ostream* out)
{
    *out << rule.name << " (" << rule.pointsForWin << " for a win, " << rule.pointsForDraw
         << " for a draw)";
}

const QString pageMark = QStringLiteral("### match day ");

using Pages = QList<QStringList>;

QString goldenPath(const PointsRule& rule)
{
    return QStringLiteral(KALVUREM_TEST_DATA_DIR "/golden/season12-%1.txt").arg(rule.name);
}

Pages readPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << path.toStdString() << ": "
                      << file.errorString().toStdString()
                      << " (KALVUREM_UPDATE_GOLDEN=1 writes it)";
        return {};
    }
    Pages pages;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(pageMark)) {
            pages.append(QStringList());
        } else if (!pages.isEmpty()) {
            pages.last().append(line);
        }
    }
    return pages;
}

void writePages(const QString& path, const Pages& pages)
{
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text))
        << path.toStdString() << ": " << file.errorString().toStdString();
    QTextStream out(&file);
    for (qsizetype day = 0; day < pages.size(); ++day) {
        out << pageMark << day + 1 << '\n';
        for (const QString& line : pages[day]) {
            out << line << '\n';
        }
    }
    out.flush();
    ASSERT_TRUE(file.commit()) << path.toStdString() << ": " << file.errorString().toStdString();
}

class GoldenSeason : public ::testing::TestWithParam<PointsRule>, public LeagueRig
{
protected:
    SeasonDriver driver{league, controls, dialogs};

    GoldenSeason()
    {
        controls.directory = QStringLiteral(KALVUREM_DATA_DIR);
        league.startUp();
        for (int club = 1; club <= 12; ++club) {
            arranged.MultiB[club] = 0;
            arranged.OB[club] = strengths[club - 1].attack;
            arranged.DB[club] = strengths[club - 1].defence;
        }
        // Far more numbers than a season draws; only tie-breaks read them for their value,
        // and the golden-ratio steps spread those evenly over both sides.
        for (int k = 1; k <= 1000; ++k) {
            random.numbers.append(static_cast<float>(std::fmod(k * 0.6180339887, 1.0)));
        }
    }
};

} // namespace

TEST_P(GoldenSeason, PrintsEveryMatchDayPageAsStored)
{
    const PointsRule rule = GetParam();
    league.setPointsForWin(rule.pointsForWin);
    league.setPointsForDraw(rule.pointsForDraw);

    Pages pages;
    for (int day = 1; day <= 22; ++day) {
        driver.commandClicked();
        pages.append(page.lines());
    }
    ASSERT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join('\n').toStdString();
    ASSERT_EQ(s.Spieltag, 22);
    ASSERT_FALSE(controls.commandVisible);

    const QString path = goldenPath(rule);
    if (qEnvironmentVariableIntValue("KALVUREM_UPDATE_GOLDEN") == 1) {
        writePages(path, pages);
        GTEST_SKIP() << "wrote " << path.toStdString();
    }

    const Pages expected = readPages(path);
    ASSERT_EQ(expected.size(), pages.size()) << path.toStdString();
    for (qsizetype day = 0; day < pages.size(); ++day) {
        SCOPED_TRACE("match day " + std::to_string(day + 1));
        const QStringList& want = expected[day];
        const QStringList& got = pages[day];
        for (qsizetype line = 0; line < std::max(want.size(), got.size()); ++line) {
            EXPECT_EQ(got.value(line), want.value(line)) << "line " << line + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PointsRules, GoldenSeason,
                         ::testing::Values(PointsRule{"two-point-rule", 2, 1},
                                           PointsRule{"three-points-no-draws", 3, 0}),
                         namedBy(&PointsRule::name));
