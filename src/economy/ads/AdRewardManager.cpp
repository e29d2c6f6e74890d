/*
 * Adds a watched ad's coins to the wallet at once, then starts a popup whose claim refreshes the
 * economy display and tells the listener.
 */
#include "economy/ads/AdRewardManager.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/util/GeneralExtensions.h"
#include "economy/EconomyManager.h"
#include "economy/config/IfConfigured.h"
#include "economy/rewards/PopupTurns.h"

namespace torvik {
namespace {

void OnUserClaimedReward(const Action& onRewardSuccess) {
    DI::di().economyManager->UpdateEconomyInView();
    onRewardSuccess();
}

}  // namespace

void AdRewardManager::OnCreated() {
    EventsModel::ON_AD_REWARD.Subscribe(this, &AdRewardManager::ProcessReward);
}

void AdRewardManager::ProcessReward(const RewardData& data, Action listener) {
    EconomyManager& wallet = *DI::di().economyManager;
    // A failed ad, or a placement whose reward key holds no data, ends here: nothing is paid and
    // the listener is not called.
    if (!data.status || !GeneralExtensions::ContainsData(wallet.GetRewardKey(data.placement))) return;
    BaseCombinedEconomyModel reward;
    if (!IfConfigured("AdRewardManager :: " + data.placement,
                      [&] { reward = wallet.GetReward(data.placement); }))
        return;

    wallet.AddCoins(reward.economy.coins, false, false);
    // The listener is held by value, since the claim can come after this call has returned.
    Action onClaim{this, [listener] { OnUserClaimedReward(listener); }};
    Run(ShowRewardInTurn({reward, "Awesome", "Successfully watched ads!", std::move(onClaim)}));
}

}  // namespace torvik
