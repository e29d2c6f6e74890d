// The whole game with no window, reached as a player reaches it: through the pointer and the keyboard. Time
// moves only when asked, and nothing is drawn until a picture is. Positions are window pixels from the top
// left. What cannot be done throws.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "driver/DriverClock.h"
#include "engine/input/Input.h"

namespace torvik {

namespace desktop {
class Bitmap;
class Fonts;
class SoftwareRenderer;
}  // namespace desktop

class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // `date` is where a new data folder's calendar starts. With a server the machine's clock is used instead.
    explicit Driver(const Options& options, UtcTime date = DriverClock::Today(),
                    AudioDevice* audio = nullptr);
    ~Driver();

    // At least one frame. As fast as it can in-process, in real time with a server.
    void Step(double seconds);
    // Moves the calendar on with no frame run, as if the device had slept.
    void AdvanceClock(double seconds);

    // The next frame sees it.
    void Post(Input::Event event);
    // These run the frames that the gesture takes.
    void Tap(Vec2 pixel);
    void Tap(std::string_view button);
    void Drag(Vec2 from, Vec2 to);

    // Where a tap would reach the button now.
    std::optional<Vec2> FindButton(std::string_view name) const;
    std::optional<Preferences::Value> Pref(std::string_view key) const;
    void Load(std::string_view scene);

    const desktop::Bitmap& Picture();
    void Shot(const std::filesystem::path& file);

    Game& GetGame() { return game_; }
    // What the game last copied, as a window's clipboard would hold it.
    const std::string& Clipboard() const { return clipboard_; }

private:
    void RunFrame();

    desktop::DataFolder dataFolder_;
    SystemClock systemClock_;
    // Null with a server.
    std::unique_ptr<DriverClock> ownClock_;
    std::unique_ptr<desktop::Fonts> fonts_;
    std::unique_ptr<desktop::SoftwareRenderer> renderer_;
    std::string clipboard_;
    Game game_;
};

}  // namespace torvik
