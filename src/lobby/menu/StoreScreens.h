// The store's two forms: the scene that opens over the lobby, and the panel of the lobby's store tab.
#pragma once

#include "economy/store/Balances.h"
#include "ui/layout/UIPanel.h"

namespace torvik {

class IAPSceneController final : public Component {
public:
    // The scene covers the counter bar, so it shows the balances itself.
    explicit IAPSceneController(RewardPanels balances) : balances_(std::move(balances)) {}

    static void OnCloseButtonClick();

private:
    void OnStarted() override;
    void OnFrame() override { ShowBalances(balances_); }

    RewardPanels balances_;
};

class IAPStoreView final : public UIPanel {
public:
    void Hide() override;
};

}  // namespace torvik
