// The preference store of a player with 5,000 battles behind them.
#include <benchmark/benchmark.h>

#include "platform/desktop/storage/SqlitePreferences.h"
#include "tests/harness/TempFolder.h"

namespace torvik {
namespace {

// Writes 5,000 values of 3,000 characters, 15 million in all, under one Commit. The local store is
// destroyed on return, so callers open the file afresh.
std::filesystem::path MakeLongCareer(const harness::TempFolder& folder) {
    const std::filesystem::path file = folder.Path() / "preferences.db";
    desktop::SqlitePreferences store(file);
    for (int battle = 0; battle < 5000; ++battle)
        store.Set("battle-" + std::to_string(battle), std::string(3000, 'x'));
    store.Commit();
    return file;
}

void OpenStore(benchmark::State& state) {
    const harness::TempFolder folder;
    const std::filesystem::path file = MakeLongCareer(folder);
    // The temporary store lasts for this one statement, so each round times opening, one lookup
    // and destruction together.
    for (auto _ : state) benchmark::DoNotOptimize(desktop::SqlitePreferences(file).Get("battle-1"));
}
BENCHMARK(OpenStore)->Unit(benchmark::kMillisecond);

void SaveAFrame(benchmark::State& state) {
    // Declared before the store, and so destroyed after it.
    const harness::TempFolder folder;
    desktop::SqlitePreferences store(MakeLongCareer(folder));
    int coins = 0;
    for (auto _ : state) {
        // Counting up gives both keys a new value each round, while the number of keys stays the
        // same.
        store.Set("coins", ++coins);
        store.Set("last-battle", std::string(3000, 'x') + std::to_string(coins));
        store.Commit();
    }
}
BENCHMARK(SaveAFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvik
