// The fixture of a player who is past the scripted battles and starts in the lobby.
#pragma once

#include <chrono>

#include "tests/harness/BattlePlayer.h"
#include "tests/harness/GameTest.h"

namespace torvik {

class VeteranTest : public GameTest {
public:
    static constexpr const char* kLobby = "MainMenuScene";
    static constexpr const char* kMatchmaking = "MatchMakingSim_Torvik";
    static constexpr const char* kBattle = "Torvik";
    static constexpr const char* kResult = "ResultScene";
    static constexpr int kCoins = 1000;

    VeteranTest() {
        SetPref("player-expertise", "MEDIUM");
        SetPref("progress-ftueComplete", 1);
        SetPref("progress-firstMatch", 1);
        SetPref("progress-matchCount", 8);
        SetPref("progress-node", "Duel");
        SetPref("progress-coins", kCoins);
        SetPref("progress-trophy", 0);
    }

    void StartInLobby() {
        Restart();
        WaitForScene(kLobby);
    }

    // The tabs ignore taps until a second after the lobby's features have had their turns.
    void OpenTab(std::string_view name) {
        WaitUntil([&] { return sounds.IsLooping("bg_loop"); }, "the lobby's music");
        Step(1.1);
        Tap(name);
    }

    int Coins() { return IntPref("progress-coins"); }

    // Wins a battle, which puts the player on this week's league board, then quits until the week is over.
    // The coins held before the league's prize.
    int WinABattleAndSitOutTheWeek() {
        StartInLobby();
        Tap("play");
        BattlePlayer(Drive()).PlayBattle();
        Tap("home");
        WaitForScene(kLobby);
        const int coins = Coins();
        Quit();
        AdvanceClock(std::chrono::days(7));
        return coins;
    }
};

}  // namespace torvik
