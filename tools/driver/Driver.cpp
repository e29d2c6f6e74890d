/*
 * Runs the game in fixed frames and feeds it input between them. Every gesture is built from Post
 * and Step: an event is queued, then a frame runs to take it in. Each frame goes through RunFrame,
 * which keeps the driver's own clock and the game in step, while Step decides how many frames to
 * run and whether to wait for real time.
 */
#include "driver/Driver.h"

#include <fmt/format.h>

#include <thread>

#include "engine/Inspector.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/draw/SoftwareRenderer.h"
#include "platform/desktop/raster/Fonts.h"
#include "platform/desktop/raster/ImageFiles.h"

namespace torvik {
namespace {

constexpr Vec2 kDefaultSize{540, 960};
constexpr int kDragFrames = 6;

}  // namespace

// The game is given references to the other members and a callback that writes the clipboard. It
// is declared last in the class, so they exist before it is built and outlive it.
Driver::Driver(const Options& options, UtcTime date, AudioDevice* audio)
    : dataFolder_(OpenDataFolder(options)),
      ownClock_(options.server.empty() ? std::make_unique<DriverClock>(dataFolder_.Path(), date) : nullptr),
      fonts_(std::make_unique<desktop::Fonts>()),
      renderer_(std::make_unique<desktop::SoftwareRenderer>(*fonts_, AssetFolder("art"))),
      game_(options, {.dataFolder = dataFolder_,
                      .clock = ownClock_ ? static_cast<Clock&>(*ownClock_) : systemClock_,
                      .text = *fonts_,
                      .audio = audio,
                      .pixelSize = options.size.value_or(kDefaultSize),
                      .copyToClipboard = [this](const std::string& text) { clipboard_ = text; }}) {}

// Defined here because the header only forward-declares the fonts and the renderer, and their
// owning pointers need the full types to delete them.
Driver::~Driver() = default;

void Driver::Step(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    // Rounds to the nearest frame: 0.1 seconds is six frames, 0.02 is one, and 0 is raised to one.
    const long long frames = std::max(1LL, std::llround(seconds / kFrameSeconds));
    for (long long frame = 1; frame <= frames; ++frame) {
        // Each wake-up time is counted from the start, so one slow frame does not push back all
        // that follow.
        if (!ownClock_)
            std::this_thread::sleep_until(start + frame * std::chrono::duration<double>(kFrameSeconds));
        RunFrame();
    }
}

void Driver::RunFrame() {
    // The clock moves first, so the game reads a time that includes the frame it is running.
    if (ownClock_) ownClock_->Advance(kFrameSeconds);
    game_.Step(static_cast<float>(kFrameSeconds));
}

void Driver::AdvanceClock(double seconds) {
    if (!ownClock_) throw std::runtime_error("With a server the clock is the machine's own.");
    ownClock_->Advance(seconds);
}

void Driver::Post(Input::Event event) {
    Input::Post(std::move(event));
}

void Driver::Tap(Vec2 pixel) {
    Post(Input::PointerDown{pixel});
    // A frame between press and release lets the game see the two apart. The frame after the
    // release handles it before the call returns.
    Step(kFrameSeconds);
    Post(Input::PointerUp{});
    Step(kFrameSeconds);
}

void Driver::Tap(std::string_view button) {
    const std::optional<Vec2> pixel = FindButton(button);
    if (!pixel) throw std::runtime_error(fmt::format("No button \"{}\" can be reached.", button));
    Tap(*pixel);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Post(Input::PointerDown{from});
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Step(kFrameSeconds);
        // Moves go a sixth of the way at a time: from 0 to 60 they are 10, 20 and so on to 60. The
        // last move gets a frame before the release.
        Post(Input::PointerMove{Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
    }
    Step(kFrameSeconds);
    Post(Input::PointerUp{});
    Step(kFrameSeconds);
}

std::optional<Vec2> Driver::FindButton(std::string_view name) const {
    for (const Inspector::Sighting& button : Inspector::ReachableButtons()) {
        // The text must match exactly, and the first of several equal names wins.
        if (button.text == name) return button.pixel;
    }
    return std::nullopt;
}

std::optional<Preferences::Value> Driver::Pref(std::string_view key) const {
    return Platform::Current().preferences->Get(key);
}

void Driver::Load(std::string_view scene) {
    Scenes::Load(scene);
    // Goes straight to the game with no time, so the driver's own clock stays where it is.
    game_.Step(0);
}

const desktop::Bitmap& Driver::Picture() {
    DrawList list;
    game_.Draw(list);
    return renderer_->RenderStill(list);
}

void Driver::Shot(const std::filesystem::path& file) {
    desktop::WritePng(Picture(), file);
}

}  // namespace torvik
