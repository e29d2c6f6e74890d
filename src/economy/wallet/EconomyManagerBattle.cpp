// What a battle and its boosters cost, and what it pays.
#include <fmt/format.h>

#include "core/GameRuntimeData.h"
#include "core/analytics/EventData.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/saving/ProgressSaver.h"
#include "economy/EconomyManager.h"
#include "economy/InventoryManager.h"
#include "economy/config/CurrentConfig.h"
#include "economy/wallet/EconomyRules.h"
#include "economy/wallet/LadderPlace.h"
#include "support/Log.h"

namespace torvik::Economy {
namespace {

bool IsFreeMatch() {
    return FeatureSwitches().IsFreeMatch(CurrentBattleNumber());
}

// An outcome other than these three pays nothing.
BaseCombinedEconomyModel RewardFor(MatchStatsData::Outcome outcome,
                                   const Server::ArenaRewardsModel& rewards) {
    switch (outcome) {
        case MatchStatsData::Outcome::PLAYER_WON: return rewards.win;
        case MatchStatsData::Outcome::PLAYER_LOST: return rewards.lose;
        case MatchStatsData::Outcome::DRAW: return rewards.draw;
        default: return {};
    }
}

// Each table holds a price list per arena, and the number of uses so far picks the price within
// the list. The current arena needs an entry in the table, as no other list is tried.
int PriceHere(const Server::PerArena<Server::PriceList>& table, int usesSoFar) {
    const std::string arena = GameRuntimeData::currBigMSkey();
    const Server::PriceList& prices = table.At(arena);
    Log::Info(
        fmt::format("BoosterEconomy :: {} :: {} :: {} :: {}", table.size(), arena, prices.size(), usesSoFar));
    return Rules::PriceOfUse(prices, usesSoFar);
}

}  // namespace

// The current arena's id has to be among the big milestones. The fee, the rewards and the ad keys
// all start from this lookup.
const BigMilestonesModel& EconomyManager::CurrentArena() const {
    return EconomyFile().bigMilestoneMap().At(GameRuntimeData::currBigMSkey());
}

int EconomyManager::GetBattleFee() const {
    return IsFreeMatch() ? 0 : CurrentArena().entryFee.coins;
}

bool EconomyManager::CheckEnoughCoinForBattle() const {
    Log::Info("CheckEnoughCoinForBattle");
    const bool isEnough = CheckHasSufficientCoinBalance(GetBattleFee());
    Log::Info(isEnough ? "CheckEnoughCoinForBattle true" : "CheckEnoughCoinForBattle false");
    return isEnough;
}

// Returns -1 when the coins fall short, which differs from the 0 of a free battle. The fee is
// saved after it is taken, so that CheckRefund can give back the exact amount even if the arena or
// its fee has changed since.
int EconomyManager::TakeBattleFee() {
    const int fee = GetBattleFee();
    if (!ConsumeCoins(fee)) return -1;
    DI::di().progressSaver->SetLastBattleFee(fee);
    return fee;
}

// Forgets the fee, so that a later CheckRefund reads 0 and pays nothing.
void EconomyManager::OnBattleSuccess() {
    DI::di().progressSaver->SetLastBattleFee(0);
}

// A fee is given back once at most.
int EconomyManager::CheckRefund() {
    const int fee = DI::di().progressSaver->lastBattleFee();
    // Cleared before the coins are added, so that a fee of 50 comes back on the first call and the
    // second reads 0.
    DI::di().progressSaver->SetLastBattleFee(0);
    if (fee > 0) AddCoins(fee, true, false);
    return fee;
}

BaseCombinedEconomyModel EconomyManager::GetCurrentMilestoneReward() const {
    return CurrentArena().arenaRewards.win;
}

BaseCombinedEconomyModel EconomyManager::IdealBoosterBalanceForBattle() const {
    const BaseCombinedEconomyModel& ideal = EconomyFile().oob_threshold;
    Log::Info(fmt::format("GetIdealBoosterBalance {} {}", ideal.inventory.hint, ideal.inventory.retry));
    return ideal;
}

// All three boosters must reach their thresholds, extra time included. A threshold of 0 is met by
// an empty stock.
bool EconomyManager::CheckEnoughBoosterForBattle() const {
    const BaseInventoryModel ideal = IdealBoosterBalanceForBattle().inventory;
    return CheckHasSufficientInventoryBalance(InvType::HINT, ideal.hint) &&
           CheckHasSufficientInventoryBalance(InvType::RETRY, ideal.retry) &&
           CheckHasSufficientInventoryBalance(InvType::EXTRA_TIME, ideal.extraTime);
}

// Starts from the arena's plain reward and trims only its trophies; coins and boosters stay as
// configured. The cap is worked out afresh first, because a date may have passed since the last
// time.
BaseCombinedEconomyModel EconomyManager::GetBattleReward(MatchStatsData::Outcome winStatus) {
    BaseCombinedEconomyModel reward = RewardFor(winStatus, CurrentArena().arenaRewards);
    UpdateMilestoneCap();
    // With a cap of 5, the trimming applies from a progress of 4 upwards.
    if (DI::di().ladderPlace->Progress().value1 >= milestoneUnlockCap_ - 1) {
        const int next = GetUnlockNeedsForNextMS().trophy;
        // Past the last arena there is no next need to stop at, so the current arena's own need is
        // the limit.
        const int limit = next == -1 ? CurrentArena().unlockNeeds.trophy : next;
        reward.economy.trophy = Rules::CutGain(reward.economy.trophy, totalTrophy(), limit);
    }
    return reward;
}

// The next arena is the one that follows in the order of the file. The distance to the end is 1
// for the last arena and 0 for an id that is not found, and both give an empty id. With three
// arenas and the second current, the distance is 2 and the third is returned.
std::string EconomyManager::GetNextMSID() const {
    const auto& arenas = EconomyFile().bigMilestones;
    const auto current = std::ranges::find(arenas, GameRuntimeData::currBigMSkey(), &BigMilestonesModel::id);
    return arenas.end() - current < 2 ? "" : std::next(current)->id;
}

// A trophy need of -1 means that there is no next arena, and GetBattleReward tests for it. The
// coins are then 0, so they cannot serve as that sign.
BaseEconomyModel EconomyManager::GetUnlockNeedsForNextMS() const {
    if (const auto* next = EconomyFile().bigMilestoneMap().Find(GetNextMSID())) return next->unlockNeeds;
    Log::Warning("No next milestones found");
    return {.trophy = -1};
}

// The order decides who pays: a free match leaves the stock alone, and owned boosters are used
// before coins. With 2 hints owned the cost is 1 from the inventory, whatever the coin price. The
// count of uses matters only once the stock is empty.
CostDetails EconomyManager::GetBoosterCost(InvType boosterType, int boosterCount) const {
    if (IsFreeMatch()) return {.type = PurchaseType::FREE};
    if (const int owned = GetInventoryBalance(boosterType); owned > 0)
        return {1, PurchaseType::INVENTORY, owned};

    switch (boosterType) {
        case InvType::HINT: return {GetHintCostFailSafe(boosterCount)};
        case InvType::RETRY: return {GetRetryCostFailSafe(boosterCount)};
        case InvType::EXTRA_TIME: return {GetExtraTimeCostFailSafe(boosterCount)};
    }
    return {};
}

int EconomyManager::GetHintCostFailSafe(int hintsUsageCount) {
    return PriceHere(EconomyFile().hintCostConfig, hintsUsageCount);
}

int EconomyManager::GetRetryCostFailSafe(int retryUsageCount) {
    return PriceHere(EconomyFile().retryCostConfig, retryUsageCount);
}

int EconomyManager::GetExtraTimeCostFailSafe(int extraTimeUsageCount) {
    return PriceHere(EconomyFile().extraTimeCostConfig, extraTimeUsageCount);
}

// Stock is only ever asked for when there is some.
bool EconomyManager::CheckIfBoosterPurchasable(InvType boosterType, int boosterCount) const {
    const CostDetails price = GetBoosterCost(boosterType, boosterCount);
    // A free use or one from stock passes without a look at the coins.
    return price.type != PurchaseType::COINS || CheckHasSufficientCoinBalance(price.cost);
}

bool EconomyManager::ConsumeBooster(InvType boosterType, int boosterCount) {
    // Both lists are indexed by the enum's number, so their order must match the enums. A value
    // beyond the list makes at() throw, before anything is spent.
    constexpr std::array kPurchaseNames{"COINS", "INVENTORY", "FREE"};
    constexpr std::array kBoosterNames{"HINT", "RETRY", "EXTRA_TIME"};
    if (!CheckIfBoosterPurchasable(boosterType, boosterCount)) return false;
    const CostDetails price = GetBoosterCost(boosterType, boosterCount);
    Log::Info(fmt::format("Booster Purchased :: {} :: {} :: {}",
                          kPurchaseNames.at(static_cast<int>(price.type)), price.cost,
                          kBoosterNames.at(static_cast<int>(boosterType))));
    // The price is settled once, before spending. Asking again after the last hint left the stock
    // would give a coin price, and the player would pay twice for one use.
    if (price.type == PurchaseType::INVENTORY) ConsumeInventory(boosterType);
    if (price.type == PurchaseType::COINS) ConsumeCoins(price.cost);
    return true;
}

// Takes one booster, committed and animated, then reports it. An unknown type returns before the
// report, so nothing is logged as spent that was not taken.
void EconomyManager::ConsumeInventory(InvType boosterType) {
    InventoryManager& stock = *DI::di().inventoryManager;
    switch (boosterType) {
        case InvType::HINT: stock.AddHintCount(-1, true, true); break;
        case InvType::RETRY: stock.AddRetryCount(-1, true, true); break;
        case InvType::EXTRA_TIME: stock.AddExtraTimeCount(-1, true, true); break;
        default: return;
    }
    AnalyticsEventBuilders::BuildCurrencySunkForInventory(
        boosterType == InvType::HINT, boosterType == InvType::RETRY, boosterType == InvType::EXTRA_TIME)
        .Send();
}

// Counts the totals rather than the committed values, so boosters still waiting to be claimed can
// already be used.
int EconomyManager::GetInventoryBalance(InvType boosterType) const {
    const InventoryManager& stock = *DI::di().inventoryManager;
    switch (boosterType) {
        case InvType::HINT: return stock.totalHintCount();
        case InvType::RETRY: return stock.totalRetryCount();
        case InvType::EXTRA_TIME: return stock.totalExtraTimeCount();
    }
    return 0;
}

bool EconomyManager::CheckHasSufficientInventoryBalance(InvType boosterType, int neededCount) const {
    return GetInventoryBalance(boosterType) >= neededCount;
}

}  // namespace torvik::Economy
