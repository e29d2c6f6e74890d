/*
 * Tests the text commands that drive the game from outside, and the calendar behind them. Most
 * tests start a game, send lines to Execute and check the JSON answer or the state of the
 * platform; the clock test works on DriverClock directly.
 */
#include "driver/Commands.h"
#include "engine/draw/Label.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Scenes.h"
#include "platform/device/Device.h"
#include "support/Json.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/Surroundings.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;

// One text input, above whatever the game keeps across loads.
void BuildForm(Node& root) {
    Node& field = root.AddChild("field").SetSize(600, 200).SetSortingOrder(1'000'000);
    field.Add<TextInput>(TextInput::View{
        .text = field.AddChild().Add<Label>(), .placeholder = field.AddChild(), .caret = field.AddChild()});
}

class DriverLines : public GameTest {
protected:
    DriverLines() { Start(); }

    // The answer to the last.
    Json Send(std::initializer_list<std::string> lines) {
        // A refused line fails the test but does not stop the rest from being sent.
        Json answer;
        for (const std::string& line : lines) {
            answer = Execute(Drive(), line);
            EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
        }
        return answer;
    }
};

TEST_F(DriverLines, ThePointerAndTheKeyboardReachWhatLookShows) {
    Scenes::Register("Form", BuildForm);
    const Json form = Send({"load Form", "look"});
    EXPECT_EQ(form["scenes"], Json::array({"Form"}));
    EXPECT_THAT(form["buttons"], testing::Contains(Json{{"name", "field"}, {"x", 270}, {"y", 480}}));

    const Json typed =
        Send({"down 270 480", "move 272 481.5", "up", "type two  wörds!", "key backspace", "step 0", "look"});
    EXPECT_THAT(typed["texts"], testing::Contains(Json{{"text", "two  wörds"}, {"x", 270}, {"y", 480}}));
    EXPECT_EQ(typed["errors"], 0);
}

TEST_F(DriverLines, TheDeviceReportsWhatItIsTold) {
    // The number 3 and the text "3" must come back as different types. The key with a space shows
    // that the rest of the line is the key, and the line ending in \r that a carriage return is
    // ignored.
    SetPref("a number", 3);
    SetPref("text", "3");
    EXPECT_EQ(Send({"pref a number"})["value"], 3);
    EXPECT_EQ(Send({"pref text\r"})["value"], "3");
    EXPECT_TRUE(Send({"pref absent"}).at("value").is_null());

    Send({"network off", "focus off", "step 0"});
    EXPECT_FALSE(Platform::Current().reachability->IsReachable());
    EXPECT_FALSE(Input::HasFocus());
}

TEST_F(DriverLines, TheCalendarMovesWithTheFramesAndOutlivesARestart) {
    Send({"step 1.5", "advance-clock 3600"});
    Restart();
    // 1.5 s of frames and 3600 s of advance add up to 1 h and 1500 ms, and the restart must not
    // reset them.
    EXPECT_EQ(Platform::Current().clock->Now(), startDate + 1h + 1500ms);
}

TEST(DriverClock, AStartThatCannotSaveKeepsTheCalendarItFound) {
    const harness::TempFolder folder;
    const UtcTime today = DriverClock::Today();
    // Saves one hour. The second clock tries to add another while the disk is full, so the third
    // must find today + 1 h: neither today nor today + 2 h. The inner block ends the full disk
    // before that last clock is made.
    DriverClock(folder.Path(), today).Advance(3600);
    {
        const harness::FullDisk full;
        DriverClock(folder.Path(), today).Advance(3600);
    }
    EXPECT_EQ(DriverClock(folder.Path(), today).Now(), today + 1h);
}

TEST_F(DriverLines, AWrongLineGetsAnErrorAndTheNextIsServed) {
    // Covers empty and unknown commands, missing, negative and malformed numbers, unknown names,
    // and a path that cannot be written because /dev/null is not a folder.
    for (const char* line : {"", "dance", "step", "step -1", "step nan", "step 1x", "down 5", "key tab",
                             "network", "pref", "load Nowhere", "tap nothing", "shot /dev/null/x.png"}) {
        const Json answer = Execute(Drive(), line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer.value("error", ""), "") << line;
    }
    // A valid line after all the refused ones shows that the driver still works. The space in the
    // name checks that the path is not cut short, and the size that the picture is not empty.
    const auto file = options.dataFolder / "a shot.png";
    Send({"shot " + file.string()});
    EXPECT_GT(std::filesystem::file_size(file), 1000U);
}

}  // namespace
}  // namespace torvik
