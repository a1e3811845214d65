#include "fakes/LeagueRig.h"
#include "league/TeamFile.h"
#include "platform/UserFile.h"

#include <benchmark/benchmark.h>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

const QString twelveClubs = QStringLiteral(KALVUREM_DATA_DIR "/TEAM12.KVT");

// "Open Team-File" with the shipped twelve-club file: the dialog's answer scripted, the
// file opened, read, decoded and checked, the clubs stored and the season reset.
void openTeamFile(benchmark::State& state)
{
    LeagueRig rig;
    rig.league.startUp();
    for (auto _ : state) {
        rig.dialogBackend.choose(twelveClubs);
        rig.league.DataLoad();
        rig.dialogBackend.requests.clear();
    }
    if (!rig.dialogs.errors().isEmpty() || rig.s.TeamDatei != twelveClubs) {
        state.SkipWithError("the team file did not load");
    }
}

// The reader alone, from the file on disk.
void readTeamFile(benchmark::State& state)
{
    for (auto _ : state) {
        const Result<std::vector<TeamRecord>> read = TeamFile::read(twelveClubs, 12);
        if (!read.isOk()) {
            state.SkipWithError("the team file was refused");
            break;
        }
        benchmark::DoNotOptimize(read.value().data());
    }
}

// Opening and reading the file, without making records of it.
void readTheBytes(benchmark::State& state)
{
    for (auto _ : state) {
        const Result<QByteArray> content = readUserFile(twelveClubs, TeamFile::maxFileBytes);
        benchmark::DoNotOptimize(content.value().data());
    }
}

// Making records of bytes already read.
void recordsFromBytes(benchmark::State& state)
{
    const QByteArray bytes = readUserFile(twelveClubs, TeamFile::maxFileBytes).value();
    for (auto _ : state) {
        const Result<std::vector<TeamRecord>> read = TeamFile::fromBytes(bytes, twelveClubs, 12);
        benchmark::DoNotOptimize(read.isOk());
    }
}

BENCHMARK(openTeamFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(readTeamFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(readTheBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(recordsFromBytes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
