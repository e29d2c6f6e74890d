// The wallet itself: loading it, squaring it with the account, adding and spending, and milestone rewards.
#include "economy/EconomyManager.h"

#include <fmt/format.h>

#include "backend/protocol/SelfMetaData.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/analytics/EventData.h"
#include "core/saving/ProgressSaver.h"
#include "core/time/DateTimeUtils.h"
#include "economy/InventoryManager.h"
#include "economy/config/CurrentConfig.h"
#include "economy/config/MilestoneType.h"
#include "economy/wallet/EconomyRules.h"
#include "economy/wallet/EloManager.h"
#include "economy/wallet/WalletSync.h"
#include "support/Log.h"

namespace torvik::Economy {

// The counters are not loaded here; that waits for IAP_CONFIG_READY. Both subscriptions name this
// object, so UnsubscribeEvents has to run before it goes.
EconomyManager::EconomyManager() {
    EventsModel::IAP_CONFIG_READY.Subscribe(this, &EconomyManager::MakeReady);
    EventsModel::NAKAMA_READY.Subscribe(this, &EconomyManager::SyncOnNakama);
}

void EconomyManager::UnsubscribeEvents() {
    EventsModel::IAP_CONFIG_READY.Unsubscribe(this, &EconomyManager::MakeReady);
    EventsModel::NAKAMA_READY.Unsubscribe(this, &EconomyManager::SyncOnNakama);
}

void EconomyManager::MakeReady() {
    const ProgressSaver& saved = *DI::di().progressSaver;
    const BaseEconomyModel& seed = EconomyFile().seed.economy;
    // A saved 0 is kept as a real balance; only -1 gives way to the seed.
    coinsModel_.RestoreOrSeed(saved.Coins(), seed.coins);
    trophyModel_.RestoreOrSeed(saved.Trophy(), seed.trophy);
    EventsModel::ON_TROPHY_CHANGE.Raise();
    UpdateMilestoneCap();
    // Set before the event, so that a listener which asks finds the wallet ready.
    isReady_ = true;
    Logger::PrintFlowLog("Prerequisite :: Firing ECONOMY_READY");
    EventsModel::ECONOMY_READY.Raise();
    // Restoring leaves nothing pending, so this has work to do only if listeners to the events
    // above held something back.
    UpdateEconomyInView();
}

// Trophies are never taken from the account.
void EconomyManager::SyncOnNakama() {
    const SelfMetaData* record = WalletSync::AccountRecord();
    if (!record) return;
    Log::Info(fmt::format("EconomyManager :: SyncOnNakama :: nakamaCoins = {} :: nakamaTrophy = {}",
                          record->economy.coin, record->economy.trophy));
    // Local changes that the account has not received win over its record. Adopting the record's
    // coins first would undo them.
    if (WalletSync::HasUnsentChanges()) return WalletSync::PushWallet();
    coinsModel_.Adopt(record->economy.coin);
}

// Goes by the total, so trophies still pending count towards the rating.
int EconomyManager::GetSelfElo() const {
    return EloManager::GetElo(totalTrophy());
}

// Coins are committed at once whatever the caller passes for the view, unlike trophies in
// SetTrophyTo.
void EconomyManager::SetCoinsTo(int toValue, bool /*updateView*/, bool playAnim) {
    coinsModel_.SetTo(toValue, true, playAnim);
}

void EconomyManager::AddTrophy(int toAdd, bool updateView, bool playAnim) {
    Log::Info(fmt::format("Milestone cap: {}", milestoneUnlockCap_));
    // With a limit of 100 and trophy() at 95, a gain of 8 is cut to 5. The limit depends on the
    // cap as last worked out by UpdateMilestoneCap.
    const int room = Rules::TrophyLimit(EconomyFile(), milestoneUnlockCap_) - trophy();
    // At the limit a gain is dropped whole, with no save and no event, while a loss still goes on.
    if (toAdd > 0 && room <= 0) return;
    trophyModel_.Add(std::min(toAdd, room), updateView, playAnim);
    EventsModel::ON_TROPHY_CHANGE.Raise();
}

// Sets the number as given: the limit that AddTrophy applies is not consulted here.
void EconomyManager::SetTrophyTo(int toValue, bool updateView, bool playAnim) {
    trophyModel_.SetTo(toValue, updateView, playAnim);
    EventsModel::ON_TROPHY_CHANGE.Raise();
}

// Everything is added as pending, so the totals already include the reward while the views wait
// until it is claimed. Trophies in the reward are not added here.
void EconomyManager::AddReward(const BaseCombinedEconomyModel& reward) {
    InventoryManager& stock = *DI::di().inventoryManager;
    AddCoins(reward.economy.coins, false, false);
    stock.AddHintCount(reward.inventory.hint, false, false);
    stock.AddRetryCount(reward.inventory.retry, false, false);
    stock.AddExtraTimeCount(reward.inventory.extraTime, false, false);
}

void EconomyManager::UpdateEconomyInView() {
    UpdateCoinsInView();
    UpdateTrophyInView();
}

// Returns false with nothing spent when the coins fall short.
bool EconomyManager::UseWallet(int price, bool updateView, bool playAnim) {
    if (!CheckHasSufficientCoinBalance(price)) return false;
    AddCoins(-price, updateView, playAnim);
    return true;
}

// ConsumeCoins stands last in the condition because it is the only part that spends. The checks
// before it stop the evaluation at the first shortage, so a player with enough coins but too few
// hints loses nothing. Once the coins are gone, the rest is taken without another check.
bool EconomyManager::ConsumeEconomy(const BaseCombinedEconomyModel& price) {
    if (!CheckHasSufficientTrophyBalance(price.economy.trophy) ||
        !CheckHasSufficientInventoryBalance(InvType::HINT, price.inventory.hint) ||
        !CheckHasSufficientInventoryBalance(InvType::RETRY, price.inventory.retry) ||
        !ConsumeCoins(price.economy.coins)) {
        return false;
    }
    AddTrophy(-price.economy.trophy, true, true);
    DI::di().inventoryManager->AddHintCount(-price.inventory.hint, true, true);
    DI::di().inventoryManager->AddRetryCount(-price.inventory.retry, true, true);
    return true;
}

// The cap depends on which dates have passed, so it can grow stale while the game runs.
// GetBattleReward works it out again before using it.
void EconomyManager::UpdateMilestoneCap() {
    milestoneUnlockCap_ = Rules::MilestoneUnlockCap(EconomyFile(), DateTimeUtils::IsPastDate);
}

// Big milestones are searched first, so an id found in both maps counts as big.
MilestoneType EconomyManager::GetMilestoneType(std::string_view msId) const {
    if (EconomyFile().bigMilestoneMap().Find(msId)) return MilestoneType::BIG_MS;
    if (EconomyFile().subMilestoneMap().Find(msId)) return MilestoneType::SUB_MS;
    Log::Error(fmt::format("No milestone data found for {}", msId));
    return MilestoneType::UNDEFINED;
}

// The type comes from finding the id in one of the maps, so the lookup in that same map cannot
// miss. An unknown id gives an empty reward.
BaseCombinedEconomyModel EconomyManager::GetMilestoneUnlockReward(std::string_view msId) const {
    switch (GetMilestoneType(msId)) {
        case MilestoneType::BIG_MS: return EconomyFile().bigMilestoneMap().At(msId).unlockRewards;
        case MilestoneType::SUB_MS: return EconomyFile().subMilestoneMap().At(msId).unlockRewards;
        default: return {};
    }
}

// An unknown id ends here, before any reward or analytics event. For a known one the type only
// picks the source name that is reported, since the reward is found by id either way.
void EconomyManager::ProcessProgressionReward(std::string_view msId) {
    const MilestoneType type = GetMilestoneType(msId);
    if (type == MilestoneType::UNDEFINED) return;
    const BaseCombinedEconomyModel reward = GetMilestoneUnlockReward(msId);
    AddReward(reward);
    AnalyticsEventBuilders::BuildCurrencySourced(
        type == MilestoneType::BIG_MS ? "arena_unlock" : "arena_small_milestone_unlock", std::string(msId),
        "in_game", reward.economy.coins, 0, reward.inventory.hint, reward.inventory.retry)
        .Send();
}

}  // namespace torvik::Economy
