// The boosters that the player owns, each with its count and a button that leads to the store.
#pragma once

#include <vector>

#include "economy/CostDetails.h"
#include "engine/input/Button.h"
#include "ui/widgets/GameText.h"

namespace torvik::Economy {

namespace Purchasing {

class IInventoryPurchaser : public Component {
public:
    virtual void RequestPurchase(InvType type) = 0;
};

}  // namespace Purchasing

namespace Inventory::View {

class InventoryItemView final : public Component {
public:
    InventoryItemView(Ref<GameText> countText, Ref<Button> addButton, InvType type)
        : countText_(std::move(countText)), addButton_(std::move(addButton)), type_(type) {}

    InvType invType() const { return type_; }
    void SetPurchaser(Purchasing::IInventoryPurchaser& purchaser) const;
    void UpdateCount(int count) const;

private:
    Ref<GameText> countText_;
    Ref<Button> addButton_;
    InvType type_;
};

// Its counts include rewards that are still pending.
class InventoryView final : public Purchasing::IInventoryPurchaser {
public:
    explicit InventoryView(std::vector<Ref<InventoryItemView>> invItems) : invItems_(std::move(invItems)) {}

    void RefreshView();
    void RequestPurchase(InvType type) override;

private:
    void OnCreated() override;
    void OnEnabled() override { RefreshView(); }
    void OnStockChanged();

    std::vector<Ref<InventoryItemView>> invItems_;
};

}  // namespace Inventory::View
}  // namespace torvik::Economy
