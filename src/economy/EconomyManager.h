// The wallet of coins and trophies, and the economy's rule book: what a battle costs and pays, what a booster
// costs, and what ads, products and milestones give in the current arena. A look-up that the configuration
// cannot answer throws BrokenConfiguration, unless it says otherwise. The sources are in wallet/.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/results/MatchStatsData.h"
#include "economy/CostDetails.h"
#include "economy/wallet/BaseCombinedEconomyModel.h"
#include "economy/wallet/Counter.h"
#include "engine/base/Object.h"

namespace torvik {
enum class MilestoneType;
}

namespace torvik::Economy {

class EconomyManager final : public Object {
public:
    EconomyManager();
    // Stops following the start-up chain and the sign-in.
    void UnsubscribeEvents();

    bool isReady() const { return isReady_; }

    // The wallet. The totals include what is still pending.
    int coins() const { return coinsModel_.value(); }
    int trophy() const { return trophyModel_.value(); }
    int totalCoins() const { return coinsModel_.total(); }
    int totalTrophy() const { return trophyModel_.total(); }
    int GetSelfElo() const;

    void AddCoins(int toAdd, bool updateView, bool playAnim) { coinsModel_.Add(toAdd, updateView, playAnim); }
    // Always commits.
    void SetCoinsTo(int toValue, bool updateView, bool playAnim);
    // Trophies rise no further than the first date-locked arena's need, or the last arena's.
    void AddTrophy(int toAdd, bool updateView, bool playAnim);
    void SetTrophyTo(int toValue, bool updateView, bool playAnim);
    // Adds all but the trophies, as pending.
    void AddReward(const BaseCombinedEconomyModel& reward);
    void UpdateCoinsInView() { coinsModel_.UpdateInView(); }
    void UpdateTrophyInView() { trophyModel_.UpdateInView(); }
    void UpdateEconomyInView();

    // Spending. False means that nothing was taken.
    bool CheckHasSufficientCoinBalance(int neededCoins) const { return coins() >= neededCoins; }
    bool CheckHasSufficientTrophyBalance(int neededTrophy) const { return trophy() >= neededTrophy; }
    bool UseWallet(int price, bool updateView, bool playAnim);
    bool ConsumeCoins(int neededCoins) { return UseWallet(neededCoins, true, true); }
    bool ConsumeEconomy(const BaseCombinedEconomyModel& price);

    // Battles.
    const BigMilestonesModel& CurrentArena() const;
    int GetBattleFee() const;
    bool CheckEnoughCoinForBattle() const;
    // The fee taken, or -1 when the coins are short.
    int TakeBattleFee();
    void OnBattleSuccess();
    int CheckRefund();
    BaseCombinedEconomyModel GetCurrentMilestoneReward() const;
    BaseCombinedEconomyModel IdealBoosterBalanceForBattle() const;
    bool CheckEnoughBoosterForBattle() const;
    BaseCombinedEconomyModel GetBattleReward(MatchStatsData::Outcome winStatus);

    // Boosters. `boosterCount` is how many of that kind were already used in this match.
    CostDetails GetBoosterCost(InvType boosterType, int boosterCount) const;
    bool CheckIfBoosterPurchasable(InvType boosterType, int boosterCount) const;
    bool ConsumeBooster(InvType boosterType, int boosterCount);
    void ConsumeInventory(InvType boosterType);
    int GetInventoryBalance(InvType boosterType) const;
    bool CheckHasSufficientInventoryBalance(InvType boosterType, int neededCount) const;

    // Rewarded ads.
    std::string GetRewardKey(std::string_view placement) const;
    BaseCombinedEconomyModel GetReward(std::string_view placementScene) const;
    std::string GetPlacementID(std::string_view placementScene) const;
    const AdConfig& GetAdConfig(std::string_view adID) const;
    BaseCombinedEconomyModel GetAdReward(std::string_view adID) const;

    // The store and its offers. An unknown product has no rewards, and an unknown item no offer.
    std::string GetIAPProductID(std::string_view iapId) const;
    BaseCombinedEconomyModel GetIAPRewardData(std::string_view prodId) const;
    OfferEconomyModel GetIAPOfferRewardData(std::string_view iapID) const;
    std::pair<std::string, IAPRewardConfig> GetIAPModel(std::string_view iapId) const;
    std::vector<std::string> GetIAPProductIDs() const;
    BaseCombinedEconomyModel GetCommonReward(std::string_view packId) const;
    const StarterPackModel& GetStarterPack(bool hasOffer) const;
    BaseCombinedEconomyModel GetDailyLimitedPackReward(std::string_view rewardID) const;
    // Both have -1 coins for an unknown id.
    BaseCombinedEconomyModel GetWalletPurchaseDetails(std::string_view purchaseID) const;
    BaseCombinedEconomyModel GetWalletPurchaseReward(std::string_view purchaseID) const;

    // Milestones. An unknown id gives nothing and is of no type.
    int milestoneUnlockCap() const { return milestoneUnlockCap_; }
    void UpdateMilestoneCap();
    BaseCombinedEconomyModel GetMilestoneUnlockReward(std::string_view msId) const;
    MilestoneType GetMilestoneType(std::string_view msId) const;
    // Grants the milestone's reward as pending.
    void ProcessProgressionReward(std::string_view msId);

private:
    void MakeReady();
    void SyncOnNakama();
    static int GetHintCostFailSafe(int hintsUsageCount);
    static int GetRetryCostFailSafe(int retryUsageCount);
    static int GetExtraTimeCostFailSafe(int extraTimeUsageCount);
    std::string GetNextMSID() const;
    BaseEconomyModel GetUnlockNeedsForNextMS() const;

    CoinsModel coinsModel_;
    TrophyModel trophyModel_;
    bool isReady_ = false;
    // One more than the arenas before the first that is still date-locked.
    int milestoneUnlockCap_ = 0;
};

}  // namespace torvik::Economy
