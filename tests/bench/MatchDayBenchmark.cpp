#include "art/Artwork.h"
#include "art/FontSetup.h"
#include "bench/SkipWithMessage.h"
#include "fakes/CharGridPage.h"
#include "fakes/FakeControls.h"
#include "fakes/ScriptedDialogBackend.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/TestFiles.h"
#include "league/League.h"
#include "league/SeasonDriver.h"
#include "platform/TimeOfDayRandom.h"
#include "window/PageWidget.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

constexpr int matchDaysPerSeason = 22;
// Seasons in the benchmark's fixture file, so that it is seldom opened again.
constexpr int seasonsInFile = 1000;

bool writeLongFixtureFile(const QTemporaryDir& dir)
{
    QFile shipped(QStringLiteral(KALVUREM_DATA_DIR "/DATA12.KVD"));
    return shipped.open(QIODevice::ReadOnly) &&
           writeFileBytes(dir.filePath(QStringLiteral("DATA12.KVD")),
                          shipped.readAll().repeated(seasonsInFile));
}

// Plays twelve-club match days on the page, one per iteration; every 22 days the season is
// reset (and the file opened again when it runs out) outside the timing.
void playMatchDays(benchmark::State& state, PageSurface& page,
                   const std::function<void()>& afterMatchDay)
{
    QTemporaryDir dir;
    if (!writeLongFixtureFile(dir)) {
        state.SkipWithError("cannot prepare the fixture file");
        return;
    }
    FakeControls controls;
    controls.directory = dir.path();
    ScriptedDialogs dialogs;
    TimeOfDayRandom random;
    ScriptedDialogBackend dialogBackend;
    CommonDialog commonDialog(dialogBackend);
    League league(page, controls, dialogs, commonDialog, random);
    league.startUp();
    league.DataOpen();

    int played = 0;
    for (auto _ : state) {
        if (played % matchDaysPerSeason == 0) {
            state.PauseTiming();
            league.VariablesReset();
            if (played == matchDaysPerSeason * seasonsInFile) {
                league.DataOpen();
                played = 0;
            }
            state.ResumeTiming();
        }
        const Outcome outcome = league.SpieltagRechnung();
        afterMatchDay();
        if (outcome.isRefused()) {
            skipWithMessage(state, outcome.message());
            break;
        }
        ++played;
    }
}

// The main window's page as the game makes it, shown (offscreen) so that it really paints.
std::unique_ptr<PageWidget> shownPage(benchmark::State& state)
{
    const QPixmap background = artwork(QStringLiteral("background.png"));
    if (background.isNull()) {
        state.SkipWithError("the background picture is not built in");
        return nullptr;
    }
    auto page = std::make_unique<PageWidget>(background, pageFont());
    page->resize(background.size());
    page->show();
    return page;
}

// What a click on "Next" costs: the match day computed, printed on the main window's page
// and the page repainted.
void matchDayOnThePage(benchmark::State& state)
{
    const auto page = shownPage(state);
    if (page) {
        playMatchDays(state, *page, [&page] { page->repaint(); });
    }
}

// The same match days printed on character cells: the league's own share of the cost.
void matchDayWithoutDrawing(benchmark::State& state)
{
    CharGridPage page;
    playMatchDays(state, page, [] {});
}

// A whole twelve-club season as the player plays it: "Start" opens the shipped fixture file,
// then 22 clicks each compute, rank and print a match day on the main window's page, which
// repaints after every click. The reset that brings the "Start" button back is timed too.
void wholeSeasonOnThePage(benchmark::State& state)
{
    const auto shown = shownPage(state);
    if (!shown) {
        return;
    }
    PageWidget& page = *shown;
    FakeControls controls;
    controls.directory = QStringLiteral(KALVUREM_DATA_DIR);
    ScriptedDialogs dialogs;
    TimeOfDayRandom random;
    ScriptedDialogBackend dialogBackend;
    CommonDialog commonDialog(dialogBackend);
    League league(page, controls, dialogs, commonDialog, random);
    SeasonDriver driver(league, controls, dialogs);
    league.startUp();

    for (auto _ : state) {
        league.VariablesReset();
        for (int click = 0; click < matchDaysPerSeason; ++click) {
            driver.commandClicked();
            page.repaint();
        }
        if (league.season().Spieltag != matchDaysPerSeason || !dialogs.errors().isEmpty()) {
            state.SkipWithError("the season did not play through");
            break;
        }
    }
}

BENCHMARK(matchDayOnThePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(matchDayWithoutDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(wholeSeasonOnThePage)->Unit(benchmark::kMillisecond);

} // namespace
