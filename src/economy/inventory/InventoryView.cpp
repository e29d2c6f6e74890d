/*
 * Keeps the booster counts on screen in step with the stock. A stock event, or enabling the view,
 * leads to a refresh, which writes each item's count and points its add button back at this view.
 * A press then returns as a purchase request.
 */
#include "economy/inventory/InventoryView.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/analytics/EventData.h"
#include "economy/InventoryManager.h"
#include "economy/store/IAPManager.h"
#include "support/Log.h"

namespace torvik::Economy::Inventory::View {

void InventoryItemView::SetPurchaser(Purchasing::IInventoryPurchaser& purchaser) const {
    // Each refresh comes through here again; without the clearing, three refreshes would make one
    // press request three purchases.
    addButton_->onClick.Clear();
    addButton_->onClick.Subscribe(&purchaser,
                                  [&purchaser, type = type_] { purchaser.RequestPurchase(type); });
}

void InventoryItemView::UpdateCount(int count) const {
    constexpr std::array kNames{"HINT", "RETRY", "EXTRA_TIME"};
    Log::Info(fmt::format("Updating count for {} to {}", kNames.at(static_cast<std::size_t>(type_)), count));
    countText_->SetText(count);
}

void InventoryView::OnCreated() {
    EventsModel::INVENTORY_CHANGED.Subscribe(this, &InventoryView::OnStockChanged);
    EventsModel::UPDATE_INVENTORY_HINT_VIEW.Subscribe(this, &InventoryView::OnStockChanged);
    EventsModel::UPDATE_INVENTORY_RETRY_VIEW.Subscribe(this, &InventoryView::OnStockChanged);
    EventsModel::UPDATE_INVENTORY_EXTRA_TIME_VIEW.Subscribe(this, &InventoryView::OnStockChanged);
}

void InventoryView::OnStockChanged() {
    // A hidden view can skip the event, since OnEnabled refreshes it when it is shown.
    if (IsActiveAndEnabled()) RefreshView();
}

void InventoryView::RefreshView() {
    const InventoryManager& stock = *DI::di().inventoryManager;
    // The order must follow InvType's values, as must kNames: a value of 3 would make at() throw.
    const std::array totals{stock.totalHintCount(), stock.totalRetryCount(), stock.totalExtraTimeCount()};
    for (const auto& item : invItems_) {
        item->SetPurchaser(*this);
        item->UpdateCount(totals.at(static_cast<std::size_t>(item->invType())));
    }
}

// The type is ignored: each booster leads to the same shelf.
void InventoryView::RequestPurchase(InvType) {
    AnalyticsEventBuilders::Build_UI_CLICK_Event("booster_add_button", "player_profile_screen").Send();
    IAPManager::OpenIAPStore(StoreShelf::Boosters);
}

}  // namespace torvik::Economy::Inventory::View
