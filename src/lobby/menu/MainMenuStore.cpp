// The lobby's ways into the store, the ads and the daily gift boxes.
#include <fmt/format.h>

#include "core/Constants.h"
#include "core/EventsModel.h"
#include "core/MatchWideState.h"
#include "core/analytics/EventData.h"
#include "core/popups/PopupModels.h"
#include "core/popups/PopupType.h"
#include "core/saving/Progress.h"
#include "core/saving/ProgressSaver.h"
#include "economy/EconomyManager.h"
#include "economy/ads/AdData.h"
#include "economy/config/IfConfigured.h"
#include "economy/daily/DailyRewardSystem.h"
#include "economy/store/IAPManager.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "lobby/menu/MainMenuScene.h"

namespace torvik::Ondrix {

struct LobbyProgress {
    // The gift boxes have opened by themselves today.
    bool dailyRewardTriggered = false;
};
TORVIK_JSON_FIELDS(LobbyProgress, dailyRewardTriggered);

namespace {

// Kept for one day with a reset at midnight, so the flag lapses by itself and no code here has to
// clear it.
ExpirableProgress<LobbyProgress> savedProgress() {
    return {"lobby-progress", {.key = "lobby-progress", .days = 1, .midnightReset = true}};
}

// A damaged save reads as the default, false, so the boxes count as not yet opened today and the
// lobby still loads. Only JSON errors are caught; others pass through.
LobbyProgress LoadProgress() {
    try {
        return savedProgress().data();
    } catch (const Json::exception&) {
        Logger::PrintError("Lobby :: The saved progress is damaged");
        return {};
    }
}

}  // namespace

void MainMenuScene::UpdateLobbyAdText() const {
    // Stays 0 unless the callback below gets to assign it, and the texts then read "Get 0 coins".
    int coins = 0;
    IfConfigured("Lobby :: lobbyAd",
                 [&] { coins = DI::di().economyManager->GetReward("lobbyAd").economy.coins; });
    for (const auto& text : view_.lobbyAdRewardTexts) text->SetText(fmt::format("Get {} coins", coins));
}

void MainMenuScene::OfferEntryFeeAd() {
    EventsModel::ShowPopup.Raise(PopupType::OutOfCoins,
                                 PopupModels::OOCPopup{"oocEntryFee", {this, &OnAdRewardComplete}});
}

// A failed or abandoned ad raises nothing, so listeners to ON_AD_REWARD hear only of success from
// here.
void MainMenuScene::OnAdRewardComplete(bool status) {
    if (status) EventsModel::ON_AD_REWARD.Raise({"oocEntryFee", true}, {});
}

void MainMenuScene::ActivateIAPStore() {
    IAPManager::OpenIAPStore();
}

void MainMenuScene::ShowNewIapStore() {
    Scenes::LoadAdditive(SceneNameConstants::store);
}

void MainMenuScene::ShowIAPStore(bool activate) {
    // Cancels an opening still in its 0.2 second wait. Without this, a close during that time
    // would be followed by the panel showing after all.
    storeOpening_.Stop();
    // Set before the panel shows, so the store already counts as active during the delay.
    OndrixUtils::Match().isIAPActive = activate;
    if (!activate) return view_.iapStore->Hide();
    IAPStoreAnalytics();
    storeOpening_ = Run([this]() -> Task<> {
        co_await Seconds(0.2F);
        view_.iapStore->Show();
    });
}

void MainMenuScene::IAPStoreAnalytics() {
    EventData{
        "screen_viewed",
        {{"screen_name", "iap_store"}, {"event_location", "iap_store"}, {"prev_location", "lobby_screen"}}}
        .Send();
}

// The boxes open by themselves only after a first match, when there are boxes, and once a day. The
// save is read last, only if the first two hold.
bool MainMenuScene::AreDailyRewardsDue() const {
    return DI::di().progressSaver->MatchCount() >= 1 && view_.dailyRewardSystem->HasBoxes() &&
           !LoadProgress().dailyRewardTriggered;
}

void MainMenuScene::TriggerDailyRewards() {
    // Saved before anything is shown, so leaving the lobby halfway still uses up today's opening.
    // A tap on the gift button goes straight to OpenDailyRewards and leaves this flag alone.
    savedProgress().UpdateData({.dailyRewardTriggered = true});
    ShowDailyRewards();
}

void MainMenuScene::ShowDailyRewards() {
    BlockUserInteraction(true);
    // The member flag guards one opening and is reset on close, unlike the saved flag of nearly
    // the same name, which lasts the day.
    if (!dailyRewardTriggered_) Run(DailyRewardFlow());
}

// Draws the eye to the gift button before the boxes open: a 0.5 second pause and a 0.35 second
// punch, so they appear after about 0.85 seconds.
Task<> MainMenuScene::DailyRewardFlow() {
    dailyRewardTriggered_ = true;
    // Busy from now, or the features that follow would open over the boxes.
    view_.dailyRewardSystem->Trigger();
    co_await Seconds(0.5F);
    Node& button = view_.dailyRewardButton->GetNode();
    tween::PunchScale(button, button.Scale() * 1.05F, 0.35F);
    co_await Seconds(0.35F);
    OpenDailyRewards();
}

// Reached from the flow and directly from the button, so it sets the flag and triggers the system
// itself and doesn't count on the flow having done so.
void MainMenuScene::OpenDailyRewards() {
    dailyRewardTriggered_ = true;
    view_.dailyRewardSystem->Trigger();
    view_.dailyReward->Show();
    view_.dailyRewardSystem->onClosed.Resubscribe(this, &MainMenuScene::OnDailyRewardClosed);
}

// Undoes what the opening changed: the listener goes, the flag is cleared so the boxes can open
// again, and Play returns.
void MainMenuScene::OnDailyRewardClosed() {
    view_.dailyRewardSystem->onClosed.Unsubscribe(this, &MainMenuScene::OnDailyRewardClosed);
    EventsModel::HUD_SWITCH_SHOPBUTTON.Raise(true);
    dailyRewardTriggered_ = false;
    BlockUserInteraction(false);
}

}  // namespace torvik::Ondrix
