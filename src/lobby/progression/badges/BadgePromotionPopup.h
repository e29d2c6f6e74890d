// The badge ladder's popup: the new badge, its coins, and a button to claim them.
#pragma once

#include <string>

#include "economy/wallet/BaseCombinedEconomyModel.h"
#include "engine/input/Button.h"
#include "lobby/progression/widgets/Badge.h"
#include "ui/popups/Popup.h"

namespace torvik {

struct BadgePromotionModel {
    BaseCombinedEconomyModel reward;
    std::string badgeId;
    Action onClaimed;
};

class BadgePromotionPopup final : public Popup {
public:
    struct View {
        Ref<Badge> badge;
        // Hidden when the badge brings no coins.
        Ref<Node> rewardLine;
        Ref<GameText> rewardText;
        Ref<Button> claimButton;
    };
    explicit BadgePromotionPopup(View view) : view_(std::move(view)) {}

    void Configure(const std::any& config) override;
    void Show(Action onCloseListener) override;
    void Close() override;

private:
    void OnCreated() override;
    Task<> OnClaimButton();

    View view_;
    BadgePromotionModel model_;
    bool isClaimed_ = false;
};

}  // namespace torvik
