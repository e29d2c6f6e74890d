#include "economy/ads/CoinDrainedPopup.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/sound/Sounds.h"
#include "core/util/GeneralExtensions.h"
#include "economy/EconomyManager.h"
#include "economy/ads/AdData.h"
#include "economy/config/CurrentConfig.h"
#include "economy/config/IfConfigured.h"

namespace torvik {

void CoinDrainedPopup::OnCreated() {
    view_.watchAdButton->onClick.Subscribe(this, &CoinDrainedPopup::OnWatchAdClick);
    view_.closeButton->onClick.Subscribe(this, &CoinDrainedPopup::OnCloseButton);
}

void CoinDrainedPopup::Configure(const std::any& config) {
    if (const auto* model = std::any_cast<PopupModels::OOCPopup>(&config)) {
        model_ = *model;
        currentKey_ = GetAdKey();
    }
    SetRewards();
}

std::string CoinDrainedPopup::GetAdKey() const {
    const auto& arena = DI::di().economyManager->CurrentArena();
    if (model_.screen == "oocEntryFee") return arena.oocEntreeAd;
    if (model_.screen == "oocHint") return arena.oocHintAd;
    return model_.screen == "oocRetry" ? arena.oocRetryAd : "";
}

// An ad that would pay nothing cannot be watched.
void CoinDrainedPopup::SetRewards() {
    int coins = 0;
    view_.watchAdButton->SetInteractable(IfConfigured("CoinDrainedPopup :: " + model_.screen, [&] {
        coins = EconomyFile().rewardAds.At(currentKey_).reward.economy.coins;
    }));
    view_.reward->SetText(StringFormatter::FormatAdMessage(std::to_string(coins)));
    view_.amount->SetText(coins);
}

void CoinDrainedPopup::Show(Action onCloseListener) {
    GetNode().SetActive(true);
    Popup::Show(std::move(onCloseListener));
}

void CoinDrainedPopup::Close() {
    Popup::Close();
    OndrixUtils::PlayPopupCloseSound();
    GetNode().SetActive(false);
    TurnDown();
}

void CoinDrainedPopup::JustHide() {
    Popup::JustHide();
    GetNode().SetActive(false);
    TurnDown();
}

// Replaced by another popup, hidden under one or gone with its scene, the offer has been turned down as
// surely as by its close button: whoever waits for the answer must not wait on.
void CoinDrainedPopup::TurnDown() {
    std::exchange(model_.onClosed, {})();
}

void CoinDrainedPopup::OnWatchAdClick() {
    OndrixUtils::PlayDefaultButtonClickSound();
    const std::string placement = DI::di().economyManager->GetPlacementID(currentKey_);
    // Its answer is the ad's.
    model_.onClosed = {};
    Close();
    EventsModel::SHOW_AD.Raise(
        {.adId = model_.screen, .adPlacement = placement, .adAnalyticsData = {"lobby_screen"}},
        model_.onComplete);
}

void CoinDrainedPopup::OnCloseButton() {
    OndrixUtils::PlayDefaultButtonClickSound();
    TurnDown();
    Close();
}

}  // namespace torvik
