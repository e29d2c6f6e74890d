/*
 * Stores the result of a finished battle, adds its coins and trophies, and only then loads the
 * result scene.
 */
#include "companions/results/BattleGameManager.h"

#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "economy/EconomyManager.h"
#include "economy/wallet/MatchResultData.h"
#include "engine/scene/Scenes.h"

namespace torvik {

void BattleGameManager::OnStarted() {
    EventsModel::ON_BATTLE_END.Subscribe(this, &BattleGameManager::OnBattleEnd);
}

void BattleGameManager::OnBattleEnd(const MatchResultData& result) {
    GameRuntimeData::UpdateResult(result);
    DI::di().economyManager->AddCoins(result.Rewards.economy.coins, false, false);
    DI::di().economyManager->AddTrophy(result.Rewards.economy.trophy, false, false);
    // Last, so that the result and the balances are in place before the next scene starts.
    Scenes::Load(SceneNameConstants::result);
}

}  // namespace torvik
