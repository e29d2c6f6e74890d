// A player with 5,000 stored battles: the start, and scrolling their list drawn in software at 540 x 960 or
// at TORVIK_BENCH_SIZE.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/BenchSize.h"
#include "core/saving/PreferenceStore.h"
#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "online/history/BattleHistory.h"
#include "support/Json.h"
#include "tests/harness/TempFolder.h"

namespace torvik {
namespace {

// Measures how a long battle history weighs on the game. SaveCareer uses a short-lived Driver to
// write the preferences and identical battle records into a folder. Later Drivers on the same
// folder start with that history, so it must have run, and its Driver must be gone, before they
// are built. One benchmark times the start up to the lobby, the other a wheel step and the picture
// after it.
void SaveCareer(const Options& options, int battles) {
    Driver driver(options);
    PreferenceStore::SetString("player-expertise", "EASY");
    PreferenceStore::SetInt("progress-ftueComplete", 1);
    PreferenceStore::SetInt("progress-matchCount", 9);
    const PerPuzzleStatsData puzzle{true, false, "e1e8", "e1e8",
                                    "r1b2rk1/pp3ppp/2n5/3q4/8/2B2N2/PP3PPP/R2QR1K1 w - - 0 1"};
    const std::string record = DumpJson(BattleHistory{.opp = {.username = "panda", .dp = "panda"},
                                                      .stats = {.perPuzzleStats = std::vector(5, puzzle)}});
    for (int i = 0; i < battles; ++i) PreferenceStore::SetString(fmt::format("history-battle-{}", i), record);
    PreferenceStore::SetInt("history-battleMin", 0);
    PreferenceStore::SetInt("history-battleMax", battles - 1);
    driver.Step(0);
}

// Gives up quietly after 600 frames, so the caller has to check what it needs next.
void ReachLobby(Driver& driver) {
    for (int frame = 0; frame < 600 && !Scenes::IsLoaded("MainMenuScene"); ++frame) driver.Step(0);
}

void StartWithStoredBattles(benchmark::State& state) {
    const harness::TempFolder folder;
    const Options options{.dataFolder = folder.Path(), .size = BenchSize()};
    SaveCareer(options, static_cast<int>(state.range()));
    for (auto _ : state) {
        // Built and destroyed within the iteration, so each one pays for a full start and
        // shutdown.
        Driver driver(options);
        ReachLobby(driver);
    }
}
BENCHMARK(StartWithStoredBattles)->Arg(1)->Arg(5000)->Unit(benchmark::kMillisecond);

void ScrollHistory(benchmark::State& state) {
    const harness::TempFolder folder;
    const Options options{.dataFolder = folder.Path(), .size = BenchSize()};
    SaveCareer(options, 5000);
    Driver driver(options);
    ReachLobby(driver);
    // Up to 60 rounds of one game second each, closing what can be closed and tapping the history
    // tab. Records are numbered from 0, so battle4999 is the last one stored.
    for (int second = 0; second < 60 && !driver.FindButton("battle4999"); ++second) {
        if (const auto close = driver.FindButton("close")) driver.Tap(*close);
        if (const auto tab = driver.FindButton("tabHistory")) driver.Tap(*tab);
        driver.Step(1);
    }
    if (!driver.FindButton("battle4999")) return state.SkipWithError("The history did not open");
    // Puts the pointer in place once, before the timing, for the wheel steps that follow.
    driver.Post(Input::PointerMove{{270, 600}});
    for (auto _ : state) {
        driver.Post(Input::Wheel{-0.2F});
        driver.Step(0);
        benchmark::DoNotOptimize(&driver.Picture());
    }
}
BENCHMARK(ScrollHistory)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvik
