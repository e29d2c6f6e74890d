// The store's two forms: the scene that opens over the lobby, and the panel of the lobby's store tab.
#pragma once

#include "economy/store/Balances.h"
#include "engine/input/ScrollView.h"
#include "ui/layout/UIPanel.h"

namespace torvik {

// Where the store opens. A booster's "+" opens it at the boosters.
enum class StoreShelf { Top, Boosters };

// Scrolls the store scene to the shelf that it was opened for.
class StoreShelves final : public Component {
public:
    struct View {
        Ref<ScrollView> scroll;
        Ref<Node> boosters;
    };

    explicit StoreShelves(View view) : view_(std::move(view)) {}

    // For the next opening of the scene.
    static void OpenAt(StoreShelf shelf);

private:
    void OnStarted() override;
    Task<> ScrollToShelf(StoreShelf shelf);

    View view_;
};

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
