#include "economy/ads/CoinDrainedPopup.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/util/GeneralExtensions.h"
#include "economy/EconomyManager.h"
#include "economy/ads/AdData.h"
#include "economy/config/IfConfigured.h"
#include "ui/sound/Sounds.h"

namespace torvik {

void CoinDrainedPopup::OnCreated() {
    view_.watchAdButton->onClick.Subscribe(this, &CoinDrainedPopup::OnWatchAdClick);
    view_.closeButton->onClick.Subscribe(this, &CoinDrainedPopup::OnCloseButton);
}

void CoinDrainedPopup::Configure(const std::any& config) {
    if (const auto* model = std::any_cast<PopupModels::OOCPopup>(&config)) model_ = *model;
    SetRewards();
}

// An ad that would pay nothing cannot be watched.
void CoinDrainedPopup::SetRewards() {
    const EconomyManager& wallet = *DI::di().economyManager;
    int coins = 0;
    view_.watchAdButton->SetInteractable(IfConfigured("CoinDrainedPopup :: " + model_.screen, [&] {
        placement_ = wallet.GetPlacementID(model_.screen);
        coins = wallet.GetReward(model_.screen).economy.coins;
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
}

void CoinDrainedPopup::JustHide() {
    Popup::JustHide();
    GetNode().SetActive(false);
}

void CoinDrainedPopup::OnWatchAdClick() {
    OndrixUtils::PlayDefaultButtonClickSound();
    Close();
    EventsModel::SHOW_AD.Raise({.adId = model_.screen, .adPlacement = placement_, .adAnalyticsData = {"lobby_screen"}}, model_.onComplete);
}

void CoinDrainedPopup::OnCloseButton() {
    OndrixUtils::PlayDefaultButtonClickSound();
    std::exchange(model_.onClosed, {})();
    Close();
}

}  // namespace torvik
