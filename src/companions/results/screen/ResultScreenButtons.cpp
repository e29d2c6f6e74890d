// Continue, Home, the profile and the ad offer.
#include "companions/results/screen/ResultRules.h"
#include "companions/results/screen/ResultScreenView.h"
#include "companions/results/screen/ResultViews.h"
#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/ExtraUtils.h"
#include "core/MatchWideState.h"
#include "core/analytics/EventData.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/popups/PopupType.h"
#include "core/saving/ProgressSaver.h"
#include "core/sound/Sounds.h"
#include "core/util/GeneralExtensions.h"
#include "economy/EconomyManager.h"
#include "economy/ads/AdData.h"
#include "economy/config/CurrentConfig.h"
#include "economy/hud/VFXManager.h"
#include "economy/rewards/RewardPopupModels.h"
#include "engine/scene/Scenes.h"
#include "match/journey/JourneyProgress.h"
#include "online/battle/PVPGameManager.h"
#include "ui/layout/DisplayView.h"

namespace torvik {
namespace {

EconomyManager& Wallet() {
    return *DI::di().economyManager;
}
PVPGameManager& Battle() {
    return *DI::di().pvpGameManager;
}

}  // namespace

// The common first step of the screen's buttons: it brings the rewards to their final state before
// the button's own work. The flow is stopped first, so that it cannot start anything new after the
// animations have been stopped.
void ResultScreenView::OnButtonClicked(bool disablePopup) {
    flow_.Stop();
    view_.rewardView->SkipTo(resultData_.Rewards);
    DI::di().vFXManager->StopAllAnimations();
    // An incoming rematch request passes false and leaves an open popup alone.
    if (disablePopup) EventsModel::CLOSE_POPUP.Raise();
    OndrixUtils::StopAllSoundFX();
    // Winnings whose flight was cut short must still count towards the next entry fee.
    Wallet().UpdateEconomyInView();
}

// Each check can end the click: first the connection, then a waiting milestone, the entry fee and
// the boosters. Only after the last of them is the next node loaded.
void ResultScreenView::OnContinue() {
    OnButtonClicked(true);
    if (RefusesWhileOffline()) return;
    AnalyticsForButtonClick("play_button");
    OndrixUtils::PlayDefaultButtonClickSound();
    // The refusal carries the current match id, so it goes out before the match is left.
    DenyRematchRequest();
    // The screen may stay for want of coins, but the match is gone: nobody would hear a request.
    isRematchPossible_ = false;
    Battle().OnGameExit();
    // OnHomeButton stops the flow, sends the refusal and leaves the match again, so on this path
    // those steps run twice.
    if (view_.milestoneUnlockAvailable) return OnHomeButton();
    if (CheckEntryFee()) CheckForBoosterBalance({this, &ResultScreenView::LoadNextNodeAfterBattle});
}

void ResultScreenView::OnHomeButton() {
    OnButtonClicked(true);
    if (RefusesWhileOffline()) return;
    DenyRematchRequest();
    AnalyticsForButtonClick("home_button");
    Battle().OnGameExit();
    OndrixUtils::GoToLobby();
}

void ResultScreenView::OnPlayerProfileClicked() {
    OnButtonClicked(true);
    // The profile opens on top of this screen, which lives on. With the flag cleared,
    // RefusesUnseen turns down a request that comes in meanwhile.
    if (Battle().isPvP()) isRematchPossible_ = false;
    DenyRematchRequest();
    AnalyticsForButtonClick("profile_button");
    Scenes::LoadAdditive(SceneNameConstants::selfProfile);
}

void ResultScreenView::OnOOCInteractionFinish(bool isSuccess) {
    // Without success the entry fee offer stays active.
    if (!isSuccess) return;
    EventsModel::ON_AD_REWARD.Raise({"oocEntryFee", true}, {});
    OndrixUtils::Match().isOOCEntreeFeeActive = false;
}

// True means that the click must go no further. Only bot battles and the tutorial are held back;
// after other battles it returns false even without a connection.
bool ResultScreenView::RefusesWhileOffline() {
    if (ExtraUtils::isConnected() || !(Battle().isPvB() || Battle().isTutorial())) return false;
    DI::di().extraUtils->ShowNoNetworkPopup();
    return true;
}

// On false the coin popup has been raised already, so the caller only has to return. Without the
// fee a rematch is out too, which is why the flag is cleared and the refusal sent.
bool ResultScreenView::CheckEntryFee() {
    if (Wallet().CheckEnoughCoinForBattle()) return true;
    if (Battle().isPvP()) isRematchPossible_ = false;
    DenyRematchRequest();
    EventsModel::ShowPopup.Raise(PopupType::OO_COINS, {});
    return false;
}

// Runs onComplete at once if the boosters suffice or the match is a free one. Otherwise the popup
// receives it, and going on is up to the popup.
void ResultScreenView::CheckForBoosterBalance(const Action& onComplete) {
    if (Wallet().CheckEnoughBoosterForBattle() ||
        FeatureSwitches().IsFreeMatch(DI::di().progressSaver->MatchCount())) {
        return onComplete();
    }
    EventsModel::ShowPopup.Raise(
        PopupType::OO_BOOSTERS,
        PopupModels::OOResourceModel{Wallet().IdealBoosterBalanceForBattle(), onComplete});
    AnalyticsEventBuilders::BuildScreenView("oob_popup", "match_end_screen").Send();
}

void ResultScreenView::LoadNextNodeAfterBattle() const {
    // After this outcome nothing is loaded and the player stays on the screen.
    if (Outcome() == MatchStatsData::Outcome::DNF) return;
    OndrixUtils::GoToNode(OndrixUtils::FindNode(OndrixUtils::GetLastProgressNode().value_or("")));
}

void ResultScreenView::AnalyticsForButtonClick(const std::string& uiName) {
    AnalyticsEventBuilders::Build_UI_CLICK_Event(uiName, "match_end_screen").Send();
}

void ResultScreenView::SetUpAdOffer() {
    view_.adDisabledButton->SetActive(false);
    // The click is subscribed only when there is an offer; otherwise the whole group is hidden.
    if (!ShouldAdButtonBeEnabled()) {
        view_.watchAdButtonParent->SetActive(false);
        return;
    }
    SetAdRewardCost();
    view_.watchAdButton->onClick.Subscribe(this, &ResultScreenView::OnWatchAdClicked);
}

bool ResultScreenView::ShouldAdButtonBeEnabled() const {
    // The outcome gives an ad id and the id a reward key. A key without an entry in rewardAds
    // means no offer.
    return !Battle().isPvF() &&
           EconomyFile().rewardAds.Find(Wallet().GetRewardKey(ResultRules::AdIdFor(Outcome()))) != nullptr;
}

void ResultScreenView::SetAdRewardCost() const {
    // Uses the same id as the claim in ShowClaimRewardPopup, so the amount shown and the reward
    // claimed stay in step.
    const int coins = Wallet().GetReward(ResultRules::AdIdFor(Outcome())).economy.coins;
    for (const auto& text : view_.adRewardTexts)
        text->SetText(StringFormatter::FormatAdMessage(std::to_string(coins)));
}

// The first of three steps: the ad reports to ShowClaimRewardPopup, which raises the reward event,
// whose callback is DisableRewardButton.
void ResultScreenView::OnWatchAdClicked() {
    OnButtonClicked(true);
    DenyRematchRequest();
    OndrixUtils::PlayDefaultButtonClickSound();
    const AdData ad{.adId = ResultRules::AdIdFor(Outcome()),
                    .adPlacement = Wallet().GetPlacementID("match_end_win"),
                    .adAnalyticsData = {"result_screen"}};
    EventsModel::SHOW_AD.Raise(ad, {this, &ResultScreenView::ShowClaimRewardPopup});
}

void ResultScreenView::ShowClaimRewardPopup(bool status) {
    if (!status) return;
    EventsModel::ON_AD_REWARD.Raise({ResultRules::AdIdFor(Outcome()), true},
                                    {this, &ResultScreenView::DisableRewardButton});
}

// Reached only through the reward's callback, so an ad that did not succeed leaves the button
// ready for another try.
void ResultScreenView::DisableRewardButton() const {
    view_.watchAdButton->GetNode().SetActive(false);
    view_.adDisabledButton->SetActive(true);
}

}  // namespace torvik
