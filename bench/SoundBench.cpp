// Sound made from its recipes: the lobby's music as it plays, a minute at a time in the pieces its feed asks
// for, and every other sound made whole, as at start-up. cost_per_second is the processor time that a second
// of sound takes.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "platform/desktop/sound/Synthesizer.h"

namespace torvik {
namespace {

using desktop::kSampleRate;

const std::map<std::string, desktop::Recipe, std::less<>>& Recipes() {
    static const auto recipes = desktop::LoadRecipes(AssetFolder("sounds"));
    return recipes;
}

void SetCost(benchmark::State& state, double secondsEach) {
    state.counters["cost_per_second"] = benchmark::Counter(
        secondsEach, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void StreamMusic(benchmark::State& state) {
    constexpr int kSeconds = 60;
    desktop::SampleStream stream(Recipes().at("bg_loop"));
    std::vector<std::int16_t> piece(4096);
    for (auto _ : state) {
        for (std::size_t made = 0; made < std::size_t{kSeconds} * kSampleRate; made += piece.size())
            stream.Read(piece, true);
        benchmark::DoNotOptimize(piece.data());
    }
    SetCost(state, kSeconds);
}
BENCHMARK(StreamMusic)->Unit(benchmark::kMillisecond);

// What the sound's own thread does for the music before it can play.
void PrepareMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(desktop::SampleStream(Recipes().at("bg_loop")).Length());
}
BENCHMARK(PrepareMusic)->Unit(benchmark::kMillisecond);

void MakeEffects(benchmark::State& state) {
    double seconds = 0;
    for (const auto& [name, recipe] : Recipes()) {
        if (name != "bg_loop") seconds += static_cast<double>(recipe.Seconds());
    }
    for (auto _ : state) {
        for (const auto& [name, recipe] : Recipes()) {
            if (name != "bg_loop") benchmark::DoNotOptimize(desktop::Synthesize(recipe).data());
        }
    }
    SetCost(state, seconds);
}
BENCHMARK(MakeEffects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvik
