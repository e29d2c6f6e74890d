// The whole game, signed in and standing in an empty scene, so that nothing but the test moves the wallet.
#pragma once

#include "core/DI.h"
#include "core/EventsModel.h"
#include "economy/EconomyManager.h"
#include "economy/InventoryManager.h"
#include "engine/scene/Scenes.h"
#include "lobby/progression/ProgressionSystem.h"
#include "support/Json.h"
#include "tests/harness/GameTest.h"

namespace torvik {

class EconomyTest : public GameTest {
protected:
    static constexpr const char* kEconomyFile = "cloud/Prod/Game-Economy-Set/economy.json";

    enum class Player { New, PastTheTutorial };

    explicit EconomyTest(Player player = Player::PastTheTutorial) {
        if (player == Player::New) return;
        SetPref("player-expertise", "MEDIUM");
        SetPref("progress-ftueComplete", 1);
        SetPref("progress-matchCount", 6);
    }

    // Starts the game, or starts it again.
    void SignIn(const Scenes::Builder& scene = [](Node&) {}) {
        Restart();
        WaitForScene("MainMenuScene");
        Scenes::Register("Bare", scene);
        Drive().Load("Bare");
        Step(0.1);
    }

    // As if that arena unlocked so many minutes after the test's calendar begins.
    void LockArena(int index, int minutes) {
        EditJson(kEconomyFile, [&](Json& file) {
            file["bigMilestones"][index]["unlockDate"] = fmt::format("04-06-2025 12:{:02}:00", minutes);
        });
    }

    static EconomyManager& Wallet() { return *DI::di().economyManager; }
    static InventoryManager& Stock() { return *DI::di().inventoryManager; }
    static ProgressionSystem& Progression() { return *DI::di().progressionSystem; }
};

}  // namespace torvik
