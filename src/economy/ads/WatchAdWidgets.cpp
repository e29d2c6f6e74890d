/*
 * Offers rewarded ads and follows their cooldown. RewardedAdComponent picks the arena's ad, shows
 * its coins and raises SHOW_AD on a click; the result comes back to OnAdFinish, which on success
 * raises ON_AD_REWARD, and AdRewardManager pays. CooldownAdUnit asks the cooldown manager anew on
 * each frame, while WatchAdButtonController keeps no state and shows what its owner tells it to.
 */
#include "economy/ads/WatchAdWidgets.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/sound/Sounds.h"
#include "core/util/GeneralExtensions.h"
#include "economy/EconomyManager.h"
#include "economy/ads/AdCooldownManager.h"
#include "economy/ads/AdData.h"
#include "economy/config/IfConfigured.h"
#include "economy/config/ServerEconomyModel.h"

namespace torvik {

void RewardedAdComponent::OnStarted() {
    view_.button->onClick.Subscribe(this, &RewardedAdComponent::WatchAd);
    DI::di().WhenPrerequisitesReady({this, &RewardedAdComponent::Refresh});
    // Another arena can name another ad with another reward, so the key, the placement and the
    // texts are all worked out again.
    EventsModel::ON_BIG_MS_CHANGE.Subscribe(this, &RewardedAdComponent::Refresh);
}

void RewardedAdComponent::Refresh() {
    GetNode().SetActive(IfConfigured("RewardedAdComponent :: " + view_.placementScreen, [this] {
        // This must come first: SetupAdProfile looks the reward up by the key stored here.
        SetAdKey();
        SetupAdProfile();
    }));
}

void RewardedAdComponent::SetAdKey() {
    const EconomyManager& wallet = *DI::di().economyManager;
    // Any screen other than "iapAd" gets the lobby ad.
    adKey_ =
        view_.placementScreen == "iapAd" ? wallet.CurrentArena().iapAd : wallet.CurrentArena().lobbyCoinsAd;
    placement_ = wallet.GetPlacementID(adKey_);
}

void RewardedAdComponent::SetupAdProfile() const {
    const std::string coins = std::to_string(DI::di().economyManager->GetReward(adKey_).economy.coins);
    for (const auto& text : view_.rewardTexts) text->SetText(coins);
    for (const auto& text : view_.additionalRewardTexts)
        text->SetText(StringFormatter::FormatAdMessage(coins));
}

void RewardedAdComponent::WatchAd() {
    OndrixUtils::PlayDefaultButtonClickSound();
    EventsModel::SHOW_AD.Raise({.adId = adKey_, .adPlacement = placement_},
                               {this, &RewardedAdComponent::OnAdFinish});
}

void RewardedAdComponent::OnAdFinish(bool success) const {
    if (success) EventsModel::ON_AD_REWARD.Raise({adKey_, true}, {});
}

void CooldownAdUnit::OnFrame() {
    // Without a key the text and the nodes stay as they are.
    if (view_.adKey.empty()) return;
    // No value means that an ad is allowed now. The time text then keeps its last value, and the
    // two node lists trade places.
    const std::optional<std::string> wait = DI::di().adCooldownManager->GetNextAdAt(view_.adKey);
    if (wait && view_.timeRemainText) view_.timeRemainText->SetText(*wait);
    for (const auto& node : view_.showObjectOnAd) node->SetActive(!wait);
    for (const auto& node : view_.hideObjectOnAd) node->SetActive(wait.has_value());
}

void WatchAdButtonController::Turn(bool isOn) const {
    view_.watchAdButtonEnabled->GetNode().SetActive(isOn);
    view_.watchAdButtonDisabled->GetNode().SetActive(!isOn);
}

void WatchAdButtonController::SetText(const std::string& text) const {
    view_.adRewardText->SetText(text);
    view_.adRewardText1->SetText(text);
}

}  // namespace torvik
