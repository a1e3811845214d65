#include "fakes/LeagueRig.h"
#include "fakes/StartUpFolder.h"
#include "league/League.h"
#include "league/ResultFileWriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <tuple>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// A twelve-club season played to its end with the built-in clubs, in a start-up folder of
// its own.
struct PlayedSeason : LeagueRig
{
    StartUpFolder folder;

    PlayedSeason()
    {
        controls.directory = folder.path();
        random.fallback = 0.37f;
        league.startUp();
        league.DataOpen();
        for (int day = 0; day < 22; ++day) {
            std::ignore = league.SpieltagRechnung();
        }
        league.closeFixtureFile();
    }
};

// The result file's bytes: the team list and the standings laid out, encoded and joined.
void BM_ResultFileBytes12Clubs(benchmark::State& state)
{
    PlayedSeason season;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ResultFileWriter(season.s).bytes());
    }
}
BENCHMARK(BM_ResultFileBytes12Clubs)->Unit(benchmark::kMicrosecond);

// The whole save: name check, layout, the temporary file, fsync, the rename, the report.
// In a folder on /dev/shm, where fsync has no disk to wait for, when there is one.
void BM_DataSave12Clubs(benchmark::State& state, bool inMemory)
{
    PlayedSeason season;
    std::unique_ptr<QTemporaryDir> memory;
    if (inMemory) {
        if (!QDir(QStringLiteral("/dev/shm")).exists()) {
            state.SkipWithError("no /dev/shm");
            return;
        }
        memory = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/kalvurem-XXXXXX"));
        season.controls.directory = memory->path();
    }
    for (auto _ : state) {
        if (season.league.DataSave(QString()).isRefused()) {
            state.SkipWithError("the save was refused");
            return;
        }
        state.PauseTiming();
        season.dialogs.shown.clear();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_DataSave12Clubs, inMemory, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DataSave12Clubs, onDisk, false)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
