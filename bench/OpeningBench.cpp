// The frames a player waits on: a battle, the lobby it returns to, and every screen the lobby opens, each
// frame run and drawn in software as the window would. Counters give the longest frame of each scene (the
// one in front), in milliseconds, and the 99th of 100 battle frames; IdleLobby gives the mean frame of a
// lobby left alone. TORVIK_BENCH_SIZE sets the window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <thread>

#include "bench/BenchSize.h"
#include "core/DI.h"
#include "core/saving/ProgressSaver.h"
#include "engine/Inspector.h"
#include "engine/scene/Scenes.h"
#include "match/journey/JourneyProgress.h"
#include "platform/desktop/draw/SoftwareRenderer.h"
#include "platform/desktop/raster/Fonts.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/harness/TempFolder.h"

namespace torvik {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::array kWaysBack{"claim", "answer1", "next", "ok", "close", "home", "back"};

class Recorder {
public:
    Recorder()
        : driver_({.dataFolder = data_.Path(), .size = BenchSize(), .seed = 1}),
          renderer_(fonts_, AssetFolder("art")) {}

    Driver& Drive() { return driver_; }

    void Step() {
        const auto start = std::chrono::steady_clock::now();
        driver_.Step(Driver::kFrameSeconds);
        const auto stepped = std::chrono::steady_clock::now();
        driver_.GetGame().Draw(list_);
        const auto listed = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(renderer_.Render(list_));
        const auto end = std::chrono::steady_clock::now();
        const double ms = Milliseconds(end - start).count();
        const std::array<double, 3> parts{Milliseconds(stepped - start).count(),
                                          Milliseconds(listed - stepped).count(),
                                          Milliseconds(end - listed).count()};
        for (std::size_t part = 0; part < parts.size(); ++part) sums_[part] += parts[part];
        ++frames_;
        const std::vector<std::string> scenes = Scenes::LoadedNames();
        const std::string& front = scenes.empty() ? std::string() : scenes.back();
        if (ms > longest_[front]) {
            longest_[front] = ms;
            parts_[front] = parts;
        }
        if (front == "Torvik") battle_.push_back(ms);
    }
    void Step(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) Step();
    }

    void Tap(Vec2 pixel) {
        driver_.Post(Input::PointerDown{pixel});
        Step();
        driver_.Post(Input::PointerUp{});
        Step();
    }
    bool TapIfThere(std::string_view name) {
        const std::optional<Vec2> place = driver_.FindButton(name);
        if (place) Tap(*place);
        return place.has_value();
    }

    // The mean frame since the last call, by its parts.
    std::array<double, 3> TakeMeans() {
        std::array<double, 3> means{};
        for (std::size_t part = 0; part < means.size(); ++part)
            means[part] = sums_[part] / std::max(frames_, 1);
        sums_ = {};
        frames_ = 0;
        return means;
    }

    void Report(benchmark::State& state) {
        for (const auto& [scene, ms] : longest_) {
            state.counters["worst_ms_" + scene] = ms;
            const auto [step, list, render] = parts_[scene];
            state.counters["worst_step_" + scene] = step;
            state.counters["worst_list_" + scene] = list;
            state.counters["worst_render_" + scene] = render;
        }
        std::ranges::sort(battle_);
        if (!battle_.empty()) state.counters["battle_p99_ms"] = battle_[battle_.size() * 99 / 100];
    }

private:
    harness::TempFolder data_;
    Driver driver_;
    desktop::Fonts fonts_;
    desktop::SoftwareRenderer renderer_;
    DrawList list_;
    std::map<std::string, double> longest_;
    // Of the longest: running the frame, listing what it draws, and drawing it.
    std::map<std::string, std::array<double, 3>> parts_;
    std::vector<double> battle_;
    std::array<double, 3> sums_{};
    int frames_ = 0;
};

// Until the lobby is in front with its play button, tapping whatever stands in the way.
void ReachLobby(Recorder& recorder) {
    for (int tries = 0; Scenes::LoadedNames() != std::vector<std::string>{"MainMenuScene"} ||
                        !recorder.Drive().FindButton("play");
         ++tries) {
        if (tries > 400) {
            std::string seen;
            for (const auto& button : Inspector::ReachableButtons()) seen += " " + button.text;
            for (const auto& text : Inspector::VisibleTexts()) seen += " '" + text.text + "'";
            throw std::runtime_error("The lobby never came back from " + Scenes::LoadedNames().back() + ":" +
                                     seen);
        }
        for (const char* name : kWaysBack) {
            if (recorder.TapIfThere(name)) break;
        }
        recorder.Step(0.25);
    }
}

void Opening(benchmark::State& state) {
    for (auto _ : state) {
        Recorder recorder;
        recorder.Step(2);
        // Past the welcome and the tutorial.
        DI::di().progressSaver->SetCurrNode("Lobby");
        recorder.Tap(*recorder.Drive().FindButton("easy"));
        recorder.Step(1);
        ReachLobby(recorder);
        // From the sixth battle on the game server deals the puzzles.
        DI::di().progressSaver->SetMatchCount(5);
        OndrixUtils::UpdateFromProgressSaver();

        harness::BattlePlayer player(recorder.Drive());
        player.step = [&] { recorder.Step(); };
        OndrixUtils::GoToNode(OndrixUtils::FindNode("Duel"));
        while (!Scenes::IsLoaded("Torvik")) recorder.Step();
        player.PlayBattle({harness::Answer::Right, harness::Answer::Wrong, harness::Answer::Right});
        recorder.Step(3);
        ReachLobby(recorder);
        recorder.Step(2);

        std::vector<std::string> names;
        for (const auto& button : Inspector::ReachableButtons()) {
            if (button.text != "play") names.push_back(button.text);
        }
        std::ranges::sort(names);
        for (const std::string& name : names) {
            if (!recorder.TapIfThere(name)) continue;
            recorder.Step(1.5);
            ReachLobby(recorder);
        }
        recorder.Report(state);
    }
}
BENCHMARK(Opening)->Iterations(1)->Unit(benchmark::kSecond);

// What the lobby of a new player costs each frame while nobody touches it: the game's own part of the
// window's idle share of a core, without the display's or the sound's. The counters are milliseconds of a
// mean frame. Frames come a sixtieth of a second apart, as in the window: run back to back, with the caches
// warm, they cost a third as much.
void IdleLobby(benchmark::State& state) {
    Recorder recorder;
    // As the window's measure finds it: whatever a new player is shown first, tapped through as it does.
    for (int calm = 0; calm < 8;) {
        const bool isLobby = Scenes::LoadedNames() == std::vector<std::string>{"MainMenuScene"} &&
                             recorder.Drive().FindButton("play");
        calm = isLobby ? calm + 1 : 0;
        for (const char* name : {"claim", "answer1", "next", "ok", "close", "medium", "box1", "box2", "box3",
                                 "home", "continue", "back"}) {
            if (recorder.TapIfThere(name)) break;
        }
        recorder.Step(0.25);
    }
    recorder.Step(3);
    recorder.TakeMeans();
    auto due = std::chrono::steady_clock::now();
    for (auto _ : state) {
        recorder.Step();
        due += std::chrono::microseconds(16'667);
        std::this_thread::sleep_until(due);
    }
    const auto [step, list, render] = recorder.TakeMeans();
    state.counters["step_ms"] = step;
    state.counters["list_ms"] = list;
    state.counters["render_ms"] = render;
}
BENCHMARK(IdleLobby)->Iterations(600)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvik
