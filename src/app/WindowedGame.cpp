#include "app/WindowedGame.h"

#include <future>
#include <thread>

#include "app/Game.h"
#include "app/Trace.h"
#include "engine/base/Faults.h"
#include "engine/scene/Screen.h"
#include "platform/desktop/Allocator.h"
#include "platform/desktop/draw/SoftwareRenderer.h"
#include "platform/desktop/raster/Fonts.h"
#include "platform/desktop/sound/OpenAlAudio.h"
#include "platform/desktop/standins/DesktopUrlOpener.h"
#include "platform/desktop/window/Window.h"
#include "support/Clock.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

constexpr Stopwatch::duration kFrame = 1'000'000'000ns / 60;
// Hidden, the game goes on so that a live battle is not lost, but undrawn and at a walk.
constexpr Stopwatch::duration kHiddenFrame = 100ms;
// The display sets the pace; this only guards against a driver that does not wait for it.
constexpr Stopwatch::duration kSyncedFrame = 5ms;
// After a stall or a suspend, play resumes rather than leaping ahead.
constexpr float kLongestStep = 0.25F;
// Often enough that the heap never holds a few screens' worth of freed rasters.
constexpr Stopwatch::duration kGiveBackEvery = 2s;

class FramePacer {
public:
    // Sleeps until the next frame is due. Returns the seconds since the last.
    float Wait(Stopwatch::duration period) {
        due_ = std::max(due_ + period, Stopwatch::now());
        std::this_thread::sleep_until(due_);
        const Stopwatch::time_point before = std::exchange(began_, Stopwatch::now());
        return std::min(std::chrono::duration<float>(began_ - before).count(), kLongestStep);
    }

private:
    Stopwatch::time_point began_ = Stopwatch::now();
    Stopwatch::time_point due_ = began_;
};

// The fonts and, when the window's size is known, its first picture already drawn.
struct Launch {
    std::unique_ptr<desktop::Fonts> fonts;
    std::unique_ptr<desktop::SoftwareRenderer> renderer;
    DrawList picture;
};

Launch PrepareLaunch(const Options& options) {
    Launch launch{.fonts = std::make_unique<desktop::Fonts>()};
    if (!options.size || !desktop::DrawsInSoftware()) return launch;
    launch.picture = LaunchPicture(options, *launch.fonts, *options.size);
    launch.renderer = std::make_unique<desktop::SoftwareRenderer>(*launch.fonts, AssetFolder("art"));
    launch.renderer->Render(launch.picture);
    return launch;
}

// Returns how long the frame should last.
Stopwatch::duration Present(const Game& game, desktop::Window& window, DrawList& list) {
    if (!window.IsVisible()) return kHiddenFrame;
    bool isSynced = false;
    Faults::Contain([&] {
        game.Draw(list);
        isSynced = window.Show(list);
    });
    return isSynced ? kSyncedFrame : kFrame;
}

}  // namespace

void PlayInWindow(const Options& options) {
    desktop::GiveLargeBlocksBack();
    const desktop::DataFolder dataFolder = OpenDataFolder(options);
    Trace trace(options.traceFile);
    // Each takes a good share of the time to the first picture, so they overlap.
    auto launching = std::async(std::launch::async, [&options] { return PrepareLaunch(options); });
    const desktop::Display display;
    Launch launch = launching.get();
    const std::unique_ptr<desktop::Fonts>& fonts = launch.fonts;
    desktop::Window window(options.edition == App::Torvik ? "Torvik" : "Zandrel", options.size, *fonts,
                           AssetFolder("art"), std::move(launch.renderer));
    // Whatever the first picture does not need comes after it. A screen denser than asked for needs its own.
    const Vec2 pixels = window.PixelSize();
    window.Show(launch.picture.pixelSize == pixels ? launch.picture : LaunchPicture(options, *fonts, pixels));

    window.SetIcon(*fonts, AssetFolder("art"));
    desktop::OpenAlAudio audio(AssetFolder("sounds"));
    SystemClock clock;
    Game game(options, {.dataFolder = dataFolder,
                        .clock = clock,
                        .text = *fonts,
                        .audio = &audio,
                        .pixelSize = window.PixelSize(),
                        .copyToClipboard = [&window](const std::string& text) { window.Copy(text); }});
    Platform::Current().urlOpener = std::make_shared<desktop::DesktopUrlOpener>();

    DrawList list;
    FramePacer pacer;
    Stopwatch::time_point nextGiveBack = Stopwatch::now();
    trace.BeginFrame();
    while (!window.IsClosed()) {
        const Stopwatch::duration period = Present(game, window, list);
        trace.EndFrame();
        if (Stopwatch::now() >= nextGiveBack) {
            desktop::GiveFreedPagesBack();
            nextGiveBack = Stopwatch::now() + kGiveBackEvery;
        }
        const float seconds = pacer.Wait(period);
        trace.BeginFrame();
        for (Input::Event& event : window.TakeInput()) Input::Post(std::move(event));
        if (const Vec2 size = window.PixelSize(); size != Screen::PixelSize()) Screen::Resize(size);
        game.Step(seconds);
        audio.Update(window.IsVisible());
    }
}

}  // namespace torvik
