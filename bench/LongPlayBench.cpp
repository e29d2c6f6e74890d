// Two hundred battles against the bot in one game, from a new player's first tap, drawn in software at
// 540 x 960 (or TORVIK_BENCH_SIZE): whether resident memory stays flat. It is read after every twentieth
// battle; the growth is counted from the twentieth on, once the caches have filled.
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>

#include "bench/BenchSize.h"
#include "driver/Commands.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/Allocator.h"
#include "platform/desktop/draw/SoftwareRenderer.h"
#include "platform/desktop/raster/Fonts.h"
#include "support/Json.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/harness/TempFolder.h"

namespace torvik {
namespace {

constexpr int kBattles = 200;
constexpr int kReadEvery = 20;
constexpr int kTutorialBattles = 5;
// A picture in four frames draws every text and drawing the game shows, at a quarter of the cost.
constexpr int kDrawEvery = 4;

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// A player short of coins takes the free ones that an ad gives, and watches it to its end.
bool WatchAnAdForCoins(Driver& driver, const std::function<void()>& step) {
    constexpr int kAdFrames = 6 * 60;
    std::optional<Vec2> offer = driver.FindButton("watchAdCoins");
    if (!offer && Scenes::IsLoaded("EntryFeeScene")) offer = driver.FindButton("watchAd");
    if (!offer) return false;
    driver.Tap(*offer);
    for (int frame = 0; frame < kAdFrames; ++frame) step();
    return true;
}

// Taps whatever stands between the player and the next battle, as an impatient player would.
void ReachBattle(Driver& driver, const std::function<void()>& step) {
    static constexpr std::array kWays{"medium",  "claim", "answer1",  "next", "ok",
                                      "entryAd", "close", "continue", "home", "play"};
    for (int tries = 0; !Scenes::IsLoaded("MatchMakingSim_Torvik"); ++tries) {
        if (tries > 2000)
            throw std::runtime_error("No way on to a battle from " + Execute(driver, "look").dump());
        if (WatchAnAdForCoins(driver, step)) continue;
        for (const char* name : kWays) {
            if (const std::optional<Vec2> place = driver.FindButton(name)) {
                driver.Tap(*place);
                break;
            }
        }
        for (int frame = 0; frame < 15; ++frame) step();
    }
}

void TwoHundredBattles(benchmark::State& state) {
    // The heap behaves as in the window.
    desktop::GiveLargeBlocksBack();
    for (auto _ : state) {
        const harness::TempFolder data;
        Driver driver({.dataFolder = data.Path(), .size = BenchSize(), .seed = 1});
        desktop::Fonts fonts;
        desktop::SoftwareRenderer renderer(fonts, AssetFolder("art"));
        DrawList list;
        long long frames = 0;
        BattlePlayer player(driver);
        player.step = [&] {
            driver.Step(Driver::kFrameSeconds);
            if (++frames % kDrawEvery != 0) return;
            driver.GetGame().Draw(list);
            benchmark::DoNotOptimize(renderer.Render(list));
        };

        double settled = 0;
        for (int battle = 1; battle <= kBattles; ++battle) {
            ReachBattle(driver, player.step);
            // The tutorial's battles have no clock, and wait for the right answer.
            if (battle <= kTutorialBattles)
                player.PlayBattle({Answer::Right});
            else
                player.PlayBattle({Answer::Right, Answer::Wrong, Answer::Right});
            if (battle % kReadEvery != 0) continue;
            const double resident = ResidentMegabytes();
            if (battle == kReadEvery) settled = resident;
            state.counters[fmt::format("MB_{:03}", battle)] = resident;
        }
        state.counters["growth_MB"] = ResidentMegabytes() - settled;
        state.counters["frames"] = static_cast<double>(frames);
    }
}
BENCHMARK(TwoHundredBattles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace torvik
