#include "art/Artwork.h"
#include "art/FontSetup.h"
#include "fakes/LeagueRig.h"
#include "league/BuiltInClubs.h"
#include "league/MatchDayLines.h"
#include "league/Printer.h"
#include "league/ReachableStandings.h"
#include "league/SeasonState.h"
#include "league/SetupPage.h"
#include "league/StandingsTable.h"
#include "window/PageWidget.h"

#include <QFontInfo>
#include <QTest>

using namespace kalvurem;

namespace {

// Bare stone the last digit of a line leaves before the black strip, so that it reads whole.
constexpr int stoneLeftBare = 3;

// The real page underneath, with a note of where each text went and on which line.
class RecordingPage final : public PrintTarget
{
public:
    struct Item
    {
        int line;
        qreal x;
        qreal width;
        QString text;
    };

    explicit RecordingPage(PageWidget& page) : page_(page) {}

    qreal columnWidth() const override { return page_.columnWidth(); }
    qreal textWidth(const QString& text) const override { return page_.textWidth(text); }
    void put(qreal x, const QString& text) override
    {
        items_.append({line_, x, page_.textWidth(text), text});
        page_.put(x, text);
    }
    void advance(qreal fromX, qreal toX) override { page_.advance(fromX, toX); }
    void endLine() override
    {
        ++line_;
        page_.endLine();
    }

    const QList<Item>& items() const { return items_; }
    int lines() const { return line_; }
    qreal columnStart(int column) const { return (column - 1) * columnWidth(); }

private:
    PageWidget& page_;
    QList<Item> items_;
    int line_ = 0;
};

// The rightmost column of the image that holds anything but white.
int rightmostInk(const QImage& image)
{
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                return x;
            }
        }
    }
    return -1;
}

QString describe(const RecordingPage::Item& item)
{
    return QStringLiteral("\"%1\" on line %2 from %3 to %4")
        .arg(item.text)
        .arg(item.line)
        .arg(item.x)
        .arg(item.x + item.width);
}

} // namespace

class PageColumnsTest : public QObject
{
    Q_OBJECT

private:
    QPixmap stone;

    // A page in the game's font on white paper wider than the stone, so that what a line
    // draws shows in full, also where the black strip would hide it.
    std::unique_ptr<PageWidget> whitePage()
    {
        QPixmap paper(stone.width() * 2, stone.height());
        paper.fill(Qt::white);
        return std::make_unique<PageWidget>(paper, pageFont());
    }

    // Texts on one line follow each other without overlap, so each ended before the
    // column where the next began.
    static void verifyNoTextRunsIntoTheNext(const RecordingPage& page)
    {
        const auto& items = page.items();
        for (qsizetype i = 1; i < items.size(); ++i) {
            const auto& before = items[i - 1];
            const auto& after = items[i];
            if (before.line == after.line) {
                QVERIFY2(
                    before.x + before.width <= after.x + 1e-6,
                    qPrintable(describe(before) + QStringLiteral(" runs into ") + describe(after)));
            }
        }
    }

    // Some text of the line starts exactly at the column given.
    static void verifyColumn(const RecordingPage& page, int line, const QString& text, int column)
    {
        QStringList seen;
        for (const auto& item : page.items()) {
            if (item.line == line && item.text == text) {
                if (qAbs(item.x - page.columnStart(column)) < 1e-6) {
                    return;
                }
                seen.append(describe(item));
            }
        }
        QFAIL(qPrintable(QStringLiteral("no \"%1\" at column %2 of line %3, only %4")
                             .arg(text)
                             .arg(column)
                             .arg(line)
                             .arg(seen.join(QStringLiteral(", ")))));
    }

private slots:
    void initTestCase()
    {
        installFontSubstitutes();
        // The page was fitted to the font the game installs; another face measures
        // differently, and what this test finds would say nothing about the game.
        QCOMPARE(QFontInfo(pageFont()).family(), QStringLiteral("Comic Neue"));
        stone = artwork(QStringLiteral("background.png"));
        QVERIFY(!stone.isNull());
    }

    void everyStandingsLineASeasonReachesEndsOnTheStone()
    {
        QList<SeasonState> tables;
        forEachReachableStandings([&tables](const SeasonState& s) { tables.append(s); });
        QVERIFY(tables.size() > 20);
        auto page = whitePage();
        int widest = -1;

        for (const SeasonState& s : std::as_const(tables)) {
            page->clear();
            RecordingPage recorder(*page);
            Printer printer(recorder);
            for (int slot = s.Teams + 1; slot <= 2 * s.Teams; ++slot) {
                printStandingsLine(printer, s, slot);
            }

            // One line per club: nothing was pushed onto a line of its own.
            QCOMPARE(recorder.lines(), int(s.Teams));
            verifyNoTextRunsIntoTheNext(recorder);
            for (int line = 0; line < s.Teams && !QTest::currentTestFailed(); ++line) {
                const int slot = s.Teams + 1 + line;
                verifyColumn(recorder, line, QStringLiteral("("), 29);
                verifyColumn(recorder, line, QStringLiteral(")"), 33);
                verifyColumn(recorder, line, s.ToreText[slot], 55);
                verifyColumn(recorder, line, QStringLiteral(":"), 59);
                if (!s.MinuspunkteText[slot].isEmpty()) {
                    verifyColumn(recorder, line, s.MinuspunkteText[slot], 75);
                }
            }
            if (QTest::currentTestFailed()) {
                return;
            }

            const int right = rightmostInk(page->canvas());
            QVERIFY2(right < stone.width() - stoneLeftBare,
                     qPrintable(QStringLiteral("a table line is drawn up to x = %1").arg(right)));
            widest = qMax(widest, right);
        }
        qInfo("column width %.4f px; the widest table line's last pixel is at x = %d of %d",
              page->columnWidth(), widest, int(stone.width()));
    }

    void theSetUpPageKeepsEveryClubOnItsOwnLine()
    {
        testing::LeagueRig rig;
        rig.league.startUp();
        auto page = whitePage();
        RecordingPage recorder(*page);
        Printer printer(recorder);

        printSetupPage(printer, rig.s);

        QCOMPARE(recorder.lines(), 9 + 12);
        verifyNoTextRunsIntoTheNext(recorder);
        verifyColumn(recorder, 8, QStringLiteral("MultiB"), 35);
        for (int line = 9; line < 21; ++line) {
            verifyColumn(recorder, line, QStringLiteral(" 1 "), 35);
        }
        QVERIFY(rightmostInk(page->canvas()) < stone.width() - stoneLeftBare);
    }

    void resultLinesKeepBothClubsAndTheScoreOnOneLine()
    {
        auto page = whitePage();
        RecordingPage recorder(*page);
        Printer printer(recorder);
        const auto& names = builtInClubNames();

        for (std::size_t home = 0; home < names.size(); ++home) {
            printResultLine(printer, names[home], names[(home + 1) % names.size()], 6, 6);
        }

        QCOMPARE(recorder.lines(), int(names.size()));
        verifyNoTextRunsIntoTheNext(recorder);
        for (int line = 0; line < recorder.lines(); ++line) {
            verifyColumn(recorder, line, QStringLiteral("-"), 25);
            verifyColumn(recorder, line, QStringLiteral("  "), 55);
        }
        QVERIFY(rightmostInk(page->canvas()) < stone.width() - stoneLeftBare);
    }
};

QTEST_MAIN(PageColumnsTest)
#include "PageColumnsTest.moc"
