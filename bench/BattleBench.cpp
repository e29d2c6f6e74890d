// Whole battles against the bot, played by pointer from the scene's first frame to its last: how much faster
// than real time they run undrawn, and what their frames cost when drawn in software at 540 x 960 or at
// TORVIK_BENCH_SIZE.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "bench/BenchSize.h"
#include "core/DI.h"
#include "core/saving/ProgressSaver.h"
#include "engine/scene/Scenes.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/IniDataParser.h"
#include "platform/desktop/draw/SoftwareRenderer.h"
#include "platform/desktop/raster/Fonts.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/harness/TempFolder.h"

namespace torvik {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Plays a whole battle through the Driver and times every frame of it. EnterBattle takes a fresh
// game past its first screens, sets the number of battles played, merges these boards into the
// journey and goes to the wanted node. PlayOneBattle then hands BattlePlayer a step of its own
// that runs, perhaps draws, and times one frame. WholeBattle turns those times into the
// benchmark's result and its counters.
constexpr auto kLargestBoards = R"(
[Largest]
NodeType = Torvik
arrQuestionSymLinks = Field,Field,Field,Field,Field
arrScoreMultipliers = 1
arrTimeLimits = 20
arrBaseScore = 100
timeBonusScore = 50

[Field]
strMode = CoinPickup
strStartFen = c10c/3X4X3/12/12/2X6X2/5c6/12/4X7/12/8X3/12/Q10c w - - 0 1
intMoves = 4
)";

struct Kind {
    const char* node;
    // From the sixth battle on the game server deals the puzzles.
    int battlesPlayed;
};
// Five battles already played make this one the sixth.
constexpr Kind kServerPuzzles{"Duel", 5};
// Two played stay below that limit, so the boards come from the journey's own data, here the
// Largest section above.
constexpr Kind kTwelveByTwelve{"Largest", 2};

// Steps frame by frame until the scene is loaded, and throws after 3,600 frames so that a game
// that is stuck ends the run.
void StepUntilScene(Driver& driver, std::string_view scene) {
    for (int frame = 0; !Scenes::IsLoaded(scene); ++frame) {
        if (frame > 3600) throw std::runtime_error("The game never came to " + std::string(scene));
        driver.Step(Driver::kFrameSeconds);
    }
}

void EnterBattle(Driver& driver, Kind kind) {
    driver.Step(2);
    // Past the welcome.
    DI::di().progressSaver->SetCurrNode("Lobby");
    driver.Tap("easy");
    StepUntilScene(driver, "MainMenuScene");
    // The saver must hold the new count before UpdateFromProgressSaver reads from it.
    DI::di().progressSaver->SetMatchCount(kind.battlesPlayed);
    OndrixUtils::UpdateFromProgressSaver();
    // Has to come before FindNode, because the node "Largest" exists only in this merged text.
    OndrixUtils::Journey().confPlayerJourney.Merge(Kestrin::IniDataParser().Parse(kLargestBoards));
    OndrixUtils::GoToNode(OndrixUtils::FindNode(kind.node));
    StepUntilScene(driver, "Torvik");
}

// The time that each frame took.
std::vector<double> PlayOneBattle(Kind kind, bool isDrawn) {
    const harness::TempFolder data;
    Driver driver({.dataFolder = data.Path(), .size = BenchSize(), .seed = 1});
    desktop::Fonts fonts;
    desktop::SoftwareRenderer renderer(fonts, AssetFolder("art"));
    EnterBattle(driver, kind);

    std::vector<double> frames;
    DrawList list;
    BattlePlayer player(driver);
    // Set only after EnterBattle, so the frames of the way into the battle are not counted.
    player.step = [&] {
        const auto start = std::chrono::steady_clock::now();
        driver.Step(Driver::kFrameSeconds);
        if (isDrawn) {
            driver.GetGame().Draw(list);
            benchmark::DoNotOptimize(renderer.Render(list));
        }
        frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    };
    player.PlayBattle({Answer::Right, Answer::Wrong, Answer::Right});
    return frames;
}

void WholeBattle(benchmark::State& state, Kind kind, bool isDrawn) {
    std::vector<double> frames;
    double seconds = 0;
    for (auto _ : state) {
        frames = PlayOneBattle(kind, isDrawn);
        seconds = std::accumulate(frames.begin(), frames.end(), 0.0) / 1000;
        // The time reported is the sum of the frames alone, without the setup. It takes effect
        // through UseManualTime in Once.
        state.SetIterationTime(seconds);
    }
    std::ranges::sort(frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    // Game time played divided by time spent: 60 s of play computed in 6 s gives 10.
    state.counters["times_real_time"] = static_cast<double>(frames.size()) * Driver::kFrameSeconds / seconds;
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
}

void Once(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(WholeBattle, Undrawn, kServerPuzzles, false)->Apply(Once);
BENCHMARK_CAPTURE(WholeBattle, Drawn, kServerPuzzles, true)->Apply(Once);
BENCHMARK_CAPTURE(WholeBattle, TwelveByTwelveDrawn, kTwelveByTwelve, true)->Apply(Once);

}  // namespace
}  // namespace torvik
