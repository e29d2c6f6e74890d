/*
 * Covers the cheat rules as plain functions first and then the menus in a started game. The
 * fixture picks the environment, waits for the lobby and opens the cheats, and Enter types into a
 * field before tapping the key that reads it. Results are read from the saved preferences, the
 * time scale or the log and not from the menu itself.
 */
#include "core/devtools/CheatRules.h"
#include "engine/base/Time.h"
#include "engine/input/TextInput.h"
#include "tests/core/StartedGame.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;

TEST(CheatRules, StepTheSpeedAndReadOnlyWholeNumbers) {
    const struct {
        // From one upwards the speed moves in whole steps, below one in quarters, and it stops at
        // 0.25. So slower from 1 gives 0.75, and faster from there leads back to 1.
        float speed, slower, faster;
    } steps[] = {{3, 2, 4}, {1, 0.75F, 2}, {0.75F, 0.5F, 1}, {0.25F, 0.25F, 0.5F}};
    for (const auto& step : steps) {
        EXPECT_EQ(Cheats::Slower(step.speed), step.slower);
        EXPECT_EQ(Cheats::Faster(step.speed), step.faster);
    }
    // The last entry consists of digits only but does not fit a 32-bit integer, and is refused
    // like the others.
    for (const char* typed : {"", "1.5", "12x", "99999999999"})
        EXPECT_FALSE(Cheats::ReadWholeNumber(typed)) << typed;
    // A month counts as thirty days, so one month and two days make 32 days; the blank field
    // counts as zero. A word in any field voids the whole span, as the next line shows.
    EXPECT_EQ(Cheats::ReadSpan("1", "2", "3", " "), 32 * 24h + 3h);
    EXPECT_FALSE(Cheats::ReadSpan("1", "two", "", ""));
}

class DeveloperTools : public StartedGame {
protected:
    void StartIn(Environment environment) {
        // Must be set before Start, which brings the game up in that environment.
        options.environment = environment;
        Start();
        WaitForScene(kLobby);
    }

    void OpenCheats() {
        StartIn(Environment::Staging);
        Tap("cheats");
    }

    void Enter(std::string_view field, std::string_view text, std::string_view key) {
        Scenes::Find("Cheats")->Find(field)->Get<TextInput>()->SetText(text);
        Tap(key);
    }
};

TEST_F(DeveloperTools, AreGoneInProduction) {
    StartIn(Environment::Production);
    EXPECT_FALSE(Scenes::Find("cheatMenu") || Scenes::Find("timePanel") || Scenes::Find("infoMenu"));
}

TEST_F(DeveloperTools, ChangeTheWalletByWholeNumbersOnly) {
    OpenCheats();
    const int coins = IntPref("progress-coins");
    for (const char* typed : {"", "1.5", "-20"}) Enter("coins", typed, "addCoins");
    EXPECT_EQ(IntPref("progress-coins"), coins);
    EXPECT_EQ(log.Count("Please type non-negative number"), 1);
    Enter("coins", "70", "takeCoins");
    Enter("trophies", "15", "addTrophies");
    EXPECT_EQ(IntPref("progress-coins"), coins - 70);
    EXPECT_EQ(IntPref("progress-trophy"), 15);
}

TEST_F(DeveloperTools, JumpOnlyToBattlesThatExist) {
    OpenCheats();
    // There is no battle 77, so nothing may be saved. Level 4 then stores a match count of 3, the
    // battles before it, along with node M_4 and a finished tutorial.
    Enter("level", "77", "jump");
    EXPECT_EQ(IntPref("progress-matchCount"), 0);
    Enter("level", "4", "jump");
    WaitForScene("MatchMakingSim_Torvik");
    EXPECT_EQ(IntPref("progress-matchCount"), 3);
    EXPECT_EQ(TextPref("progress-node"), "M_4");
    EXPECT_EQ(IntPref("progress-ftueComplete"), 1);
}

TEST_F(DeveloperTools, PauseAndResumeAtTheChosenSpeed) {
    OpenCheats();
    // The keys still work during the pause, but on the chosen speed and not on the scale: 1 rises
    // to 2, then during the pause to 3 and back to 2, which resuming brings into force.
    for (const char* key : {"faster", "pause", "faster", "slower"}) Tap(key);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("pause");
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(DeveloperTools, MoveTheServersClockAndNameTheFilesInUse) {
    OpenCheats();
    Tap("serverTime");
    // Thirty days from 4 June is 4 July, so the month in the displayed date changes and the day
    // stays.
    Enter("months", "1", "addTime");
    WaitForText("04/07/2025");
    Tap("resetTime");
    WaitForText("04/06/2025");
    Tap("devInfo");
    EXPECT_TRUE(HasText("easy.ini") && HasText("economy.json"));
}

TEST_F(DeveloperTools, ShowATestAdInPlaceOfTheMenu) {
    OpenCheats();
    Tap("testAd");
    WaitForText("Reward earned!");
    EXPECT_FALSE(HasButton("winPuzzle"));
    Tap("close");
    Step(1);
    EXPECT_EQ(log.Count("FireShowAdCheat :: Ad complete :: True"), 1);
}

TEST_F(DeveloperTools, ThrowOneSeriesOfTestExceptions) {
    AllowErrors();
    OpenCheats();
    Tap("crashTest");
    // The second tap must not start a series of its own. Only one error has come after nine
    // seconds, and the second follows within the next one and a half.
    Tap("crashTest");
    Step(9);
    EXPECT_EQ(Errors(), 1);
    Step(1.5);
    EXPECT_EQ(Errors(), 2);
}

}  // namespace
}  // namespace torvik
