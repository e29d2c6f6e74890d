/*
 * Runs the claim popups, from the reward they are configured with to the callback that accepts it.
 * Configure stores the callback through SetReward, Show starts or enables the claim, and Claim
 * flies the coins, accepts and closes. Accept empties the callback as it runs it, so the several
 * paths that call it cannot run it twice.
 */
#include "economy/rewards/RewardPopups.h"

#include "core/DI.h"
#include "core/sound/Sounds.h"
#include "core/util/GeneralExtensions.h"
#include "economy/EconomyManager.h"
#include "economy/hud/VFXManager.h"
#include "economy/rewards/RewardPopupModels.h"
#include "support/Log.h"

namespace torvik {

Task<> FlyCoinsToHud(Ref<Node> origin) {
    const Ref<VFXManager> effects = DI::di().vFXManager;
    // Without the effects manager there is nothing to wait for, and the claim goes on at once.
    if (!effects) co_return;
    const Promise<> landed;
    effects->ShowCoinFlyToHUD(*origin, Action::Unowned([landed] { landed.Resolve(); }));
    co_await landed.GetFuture();
}

void RewardPopupBase::SetReward(const BaseCombinedEconomyModel& reward, Action onClaim) {
    // A reward that is pushed out by the next one counts as claimed.
    Accept();
    onClaim_ = std::move(onClaim);
    content_.panels.Show(reward);
}

void RewardPopupBase::Show(Action onCloseListener) {
    // A claim still running from an earlier showing would otherwise close this one.
    StopRoutines();
    Popup::Show(std::move(onCloseListener));
    GetNode().SetActive(true);
}

void RewardPopupBase::Close() {
    PutAway();
    Popup::Close();
}

void RewardPopupBase::JustHide() {
    PutAway();
    Popup::JustHide();
}

void RewardPopupBase::PutAway() {
    StopRoutines();
    GetNode().SetActive(false);
    // The routine just stopped may not have reached its own Accept.
    Accept();
}

void ClaimRewardPopup::OnCreated() {
    claimButton_->onClick.Subscribe(this, [this] {
        Log::Info("Claim button clicked");
        return Claim();
    });
}

void ClaimRewardPopup::Configure(const std::any& config) {
    // The cast matches the exact type, so an AutoClaimRewardPopup is not taken here although it
    // derives from RewardPopup.
    const auto* model = std::any_cast<PopupModels::RewardPopup>(&config);
    if (!model) return;
    SetReward(model->reward, model->onClaim);
    content().headerText->SetText(model->header);
    content().popupMessage->SetText(model->message);
}

void ClaimRewardPopup::Show(Action onCloseListener) {
    RewardPopupBase::Show(std::move(onCloseListener));
    // The popup can be shown again, and Claim would otherwise refuse the new reward.
    userInteracted_ = false;
    claimButton_->GetNode().SetActive(!isAutoClaim_);
    if (!isAutoClaim_) return;
    Run([this]() -> Task<> {
        co_await Seconds(0.75F);
        co_await Claim();
    });
}

Task<> ClaimRewardPopup::Claim() {
    // The first call sets the flag; further clicks during the flight or the pause end here.
    if (std::exchange(userInteracted_, true)) co_return;
    OndrixUtils::PlaySoundFX("CoinsSourced");
    // SetReward has hidden this panel if the reward has no coins, and then none fly.
    if (const Ref<Node> coins = content().panels.coinsView->GetNode(); coins->IsActive()) {
        co_await FlyCoinsToHud(coins);
    }
    Accept();
    co_await Seconds(0.4F);
    // Closing calls Accept once more, which by now finds no callback left.
    Close();
}

void AutoClaimPopup::Configure(const std::any& config) {
    const auto* model = std::any_cast<PopupModels::AutoClaimRewardPopup>(&config);
    if (!model) return;
    SetReward(model->reward, model->onClaim);
    // A header or message without content leaves the text already in the popup.
    if (GeneralExtensions::ContainsData(model->header)) content().headerText->SetText(model->header);
    if (GeneralExtensions::ContainsData(model->message)) content().popupMessage->SetText(model->message);
}

void AutoClaimPopup::Show(Action onCloseListener) {
    RewardPopupBase::Show(std::move(onCloseListener));
    Run(Claim());
}

Task<> AutoClaimPopup::Claim() {
    co_await Seconds(0.5F);
    co_await FlyCoinsToHud(GetNode());
    Accept();
    co_await Seconds(0.5F);
    DI::di().economyManager->UpdateCoinsInView();
    OnViewFinished();
}

}  // namespace torvik
