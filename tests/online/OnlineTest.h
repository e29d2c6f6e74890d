// The fixture of online play: the whole game, of a player who is past the scripted battles.
#pragma once

#include "core/DI.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "tests/harness/GameTest.h"

namespace torvik {

class OnlineTest : public GameTest {
public:
    static constexpr const char* kLobby = "MainMenuScene";
    static constexpr const char* kMatchmaking = "MatchMakingSim_Torvik";
    static constexpr const char* kBattle = "Torvik";
    static constexpr const char* kResult = "ResultScene";
    static constexpr int kCoins = 1000;

    OnlineTest() {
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

    static NakamaClient& Server() { return *DI::di().nakamaClient; }
    static PVPGameManager& Battle() { return *DI::di().pvpGameManager; }
    int Coins() { return IntPref("progress-coins"); }

    // Runs frames until the task has ended.
    template <class T>
    T Await(Task<T> task) {
        std::optional<T> result;
        Server().Run([&]() -> Task<> { result = co_await task; });
        WaitUntil([&] { return result.has_value(); }, "the call's answer");
        return *result;
    }
};

}  // namespace torvik
