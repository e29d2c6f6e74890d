/*
 * Shows one badge reward and reports its claim to whoever opened the popup. Configure fills the
 * view, and both the claim button and Close go through the same callback, which is taken out of
 * the model on first use.
 */
#include "lobby/progression/badges/BadgePromotionPopup.h"

#include "core/DI.h"
#include "core/sound/Sounds.h"
#include "economy/rewards/RewardPopups.h"
#include "lobby/progression/badges/BadgeSystem.h"

namespace torvik {

void BadgePromotionPopup::OnCreated() {
    view_.claimButton->onClick.Subscribe(this, &BadgePromotionPopup::OnClaimButton);
}

void BadgePromotionPopup::Configure(const std::any& config) {
    model_ = std::any_cast<BadgePromotionModel>(config);
    view_.rewardLine->SetActive(model_.reward.economy.coins > 0);
    view_.rewardText->SetText(model_.reward.economy.coins);
    // The index counts from 0, the number on the badge from 1.
    view_.badge->SetIndex(DI::di().badgeSystem->CurrentBadgeIndex() + 1);
}

void BadgePromotionPopup::Show(Action onCloseListener) {
    Popup::Show(std::move(onCloseListener));
    // Reset at each showing, or the button would stay dead after the first claim.
    isClaimed_ = false;
    GetNode().SetActive(true);
}

void BadgePromotionPopup::Close() {
    StopRoutines();
    GetNode().SetActive(false);
    // Also when another popup pushes it out, so that the next reward can follow.
    std::exchange(model_.onClaimed, {})();
    Popup::Close();
}

Task<> BadgePromotionPopup::OnClaimButton() {
    if (std::exchange(isClaimed_, true)) co_return;
    // Taken out of the model, so that Close does not report the claim again.
    std::exchange(model_.onClaimed, {})();
    if (view_.rewardLine->IsActive()) {
        OndrixUtils::PlaySoundFX("CoinsSourced");
        co_await FlyCoinsToHud(view_.rewardText->GetNode());
    }
    Close();
}

}  // namespace torvik
