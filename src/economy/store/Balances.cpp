/*
 * Reads what the player owns from the economy and inventory managers and writes it into a set of
 * reward panels.
 */
#include "economy/store/Balances.h"

#include "core/DI.h"
#include "economy/EconomyManager.h"
#include "economy/InventoryManager.h"

namespace torvik {

BaseCombinedEconomyModel TotalBalances() {
    const InventoryManager& stock = *DI::di().inventoryManager;
    // Only the coins are named; the rest of the economy part keeps its defaults.
    return {{.coins = DI::di().economyManager->totalCoins()},
            {stock.totalHintCount(), stock.totalRetryCount(), stock.totalExtraTimeCount()}};
}

void ShowBalances(const RewardPanels& panels) {
    const auto show = [](const Ref<RewardPanelView>& panel, int amount) {
        if (!panel) return;
        // Unlike RewardPanels::Show, this keeps a panel visible at 0, since an empty balance is
        // still worth reading.
        panel->Show();
        panel->SetRewardData(amount);
    };
    const BaseCombinedEconomyModel totals = TotalBalances();
    show(panels.coinsView, totals.economy.coins);
    show(panels.hintView, totals.inventory.hint);
    show(panels.retryView, totals.inventory.retry);
    show(panels.extraTimeView, totals.inventory.extraTime);
}

}  // namespace torvik
