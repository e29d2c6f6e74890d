// The fixture of tests that play the whole game, in a data folder of their own and on a virtual clock:
//
//     TEST_F(Lobby, PlayLeadsToABattle) {
//         SetPref("progress-coins", 500);
//         Start();
//         Tap("play");
//         WaitForScene("Torvik");
//     }
//
// While the game runs, its static names (DI, EventsModel, Scenes) are there for the test to use. A wait that
// runs out ends the test and says what was on screen. So does an exception that reached the frame loop
// unexpectedly.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "driver/Driver.h"
#include "support/JsonFwd.h"
#include "tests/harness/Recorders.h"
#include "tests/harness/TempFolder.h"

namespace torvik::harness {

class GameTest : public testing::Test {
public:
    // Seconds of game time.
    static constexpr double kPatience = 30;

    GameTest();
    ~GameTest() override;

    // These edit a private copy of content/, for the next start. `file` is relative to it.
    void EditContent(const std::filesystem::path& file, const std::function<void(std::string&)>& edit);
    void EditJson(const std::filesystem::path& file, const std::function<void(Json&)>& edit);
    void RemoveContent(const std::filesystem::path& file);
    // In-process the boards hold bots beside the player; these tests see the player alone.
    void LeaveTheBoardsToRealPlayers() { RemoveContent("server/rivals.json"); }

    // Leaves the game on its first frame of "Init".
    void Start();
    void Quit();
    // Ends it with nothing saved beyond the last whole frame.
    void Kill();
    // Quits if it is running. The calendar carries on.
    void Restart();
    bool IsRunning() const { return driver_ != nullptr; }

    void Step(double seconds = Driver::kFrameSeconds) { Drive().Step(seconds); }
    // Works between runs too.
    void AdvanceClock(std::chrono::duration<double> time);
    // Asks before every frame.
    void WaitUntil(const std::function<bool()>& holds, std::string_view what, double patience = kPatience);
    void WaitForScene(std::string_view scene, double patience = kPatience);
    void WaitForButton(std::string_view name, double patience = kPatience);
    void WaitForText(std::string_view part, double patience = kPatience);

    // Waits until the button can be reached and holds still, then taps it.
    void Tap(std::string_view name, double patience = kPatience);
    // Closes or claims whatever the lobby puts up, until its entry sequence is over and Play can be reached.
    void ReachPlay(double patience = 2 * kPatience);

    // Each of these runs a frame.
    void Type(std::string text);
    void Press(Key key);
    void SetFocus(bool hasFocus);
    void SetNetwork(bool isOn);

    bool HasScene(std::string_view scene) const;
    bool HasButton(std::string_view name) const;
    // Whether any visible text holds `part`.
    bool HasText(std::string_view part) const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Buttons() const;

    // These work between runs too.
    std::optional<Preferences::Value> Pref(std::string_view key);
    int IntPref(std::string_view key, int absent = 0);
    std::string TextPref(std::string_view key);
    void SetPref(std::string_view key, Preferences::Value value);

    // Exceptions that have reached the frame loop, over all runs.
    int Errors() const;
    void AllowErrors() { allowsErrors_ = true; }

    // Dragging, screenshots, loading a scene by name.
    Driver& Drive() const;
    // Make a backend::Services on it to play a second player.
    const std::shared_ptr<backend::Backend>& Backend() const { return Drive().GetGame().Backend(); }

    // All three are read by the next start. The date is a Wednesday noon, UTC.
    Options options;
    UtcTime startDate;
    Log::Level logLevel = Log::Level::Ordinary;
    // Keeps the starter pack and the gift boxes from opening by themselves. Set it to false before the first
    // start for the lobby that a player gets.
    bool quietLobby = true;

    CapturedLog log;
    RecordedSounds sounds;

private:
    std::filesystem::path OwnContent();
    void QuietenLobby();
    void WithStore(const std::function<void(Preferences&)>& use);

    TempFolder folder_;
    std::unique_ptr<Driver> driver_;
    int earlierErrors_ = 0;
    bool allowsErrors_ = false;
};

}  // namespace torvik::harness

namespace torvik {
using harness::GameTest;
}
