/*
 * Plays one ad at a time and carries the result back to whoever asked. ShowAd and ShowRewardedAd
 * store the request in current_ and start the network's ad; the network's callbacks then log, load
 * the next ad and call Answer. Answer empties current_, so a later callback for the same ad finds
 * no request and is not reported twice.
 */
#include "economy/ads/AdManager.h"

#include <fmt/format.h>

#include <array>

#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/popups/PopupModels.h"
#include "core/popups/PopupType.h"
#include "core/util/GeneralExtensions.h"
#include "economy/EconomyManager.h"
#include "economy/ads/AdCooldownManager.h"
#include "economy/config/IfConfigured.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "support/Log.h"
#include "ui/popups/PopupHandler.h"

namespace torvik {
namespace {

using GeneralExtensions::ContainsData;

constexpr float kSecondsToReload = 3;
constexpr const char* kNoAds = "Ads are not available right now!";

AdService& Network() {
    return *Platform::Current().ads;
}

// The names must keep the order of the enum, whose value is the index.
std::string NameOf(AdData::Type type) {
    constexpr std::array kNames{"REWARD", "INTERSTITIAL", "BANNER"};
    return kNames.at(static_cast<std::size_t>(type));
}

void SendAdsEvent(std::string name, EventData::Properties properties) {
    EventData{std::move(name), std::move(properties)}.Send();
}

void LogAdEvent(std::string name, const AdData& ad) {
    SendAdsEvent(std::move(name), {{"ad_type", NameOf(ad.type)}, {"ad_placement", ad.adPlacement}});
}

void LogAdStartEvent(const AdData& ad) {
    Log::Info("AdManager :: Sending Ad Start Event");
    LogAdEvent("ad_started", ad);
}

void LogAdCompletedEvent(const AdData& ad) {
    Log::Info("AdManager :: Sending Ad Completion Event");
    LogAdEvent("ad_completed", ad);
}

// Reports the coins an ad gave under the name of the place that offered it: "oocHint" is sent as
// "ooc_hint" with the type "hints". An id that is not in the table counts as "lobby_free_coins"
// with an empty type.
void BuildCurrencySourceEventForAdReward(const std::string& adId) {
    struct Source {
        std::string_view adId;
        const char* name;
        const char* type;
    };
    constexpr Source kSources[] = {
        {"oocEntryFee", "ooc_entry_fee", "entry_fee"},
        {"oocHint", "ooc_hint", "hints"},
        {"oocRetry", "ooc_retry", "retry"},
        {"match_end_win", "match_end", "win"},
        {"match_end_loss", "match_end", "loss"},
        {"match_end_draw", "match_end", "draw"},
    };
    const Source* found = std::ranges::find(kSources, adId, &Source::adId);
    const Source source = found == std::end(kSources) ? Source{adId, "lobby_free_coins", ""} : *found;
    const int coins = DI::di().economyManager->GetReward(adId).economy.coins;
    AnalyticsEventBuilders::BuildCurrencySourced(source.name, source.type, "ads", coins).Send();
}

// A request without an ad id leaves no completion event and no cooldown. A requester that reports
// its own reward is left out of the currency event, which would otherwise count the coins twice.
// That event's reward look-up can throw BrokenConfiguration, so it runs inside IfConfigured and
// cannot keep the cooldown from being updated.
void RecordWatched(const AdData& ad) {
    if (!ContainsData(ad.adId)) return;
    LogAdCompletedEvent(ad);
    if (!ad.isNewImplemtaion)
        IfConfigured("AdManager :: " + ad.adId, [&] { BuildCurrencySourceEventForAdReward(ad.adId); });
    DI::di().adCooldownManager->OnAdComplete(ad.adId);
}

}  // namespace

void AdManager::OnCreated() {
    EventsModel::SHOW_AD.Subscribe(this, &AdManager::ShowAd);
    EventsModel::SHOW_REWARD_AD.Subscribe(this, &AdManager::ShowRewardedAd);
    Init();
}

void AdManager::OnFocusChanged(bool hasFocus) {
    Network().SetApplicationPaused(!hasFocus);
}

// The handler named for a failed load is attached to failed showings of rewarded videos.
AdService::Listener AdManager::SetupAdCallbacks() {
    return {.onRewarded = {this, &AdManager::RewardedVideoAdRewardedEvent},
            .onRewardedClosed = {this, &AdManager::RewardedVideoAdClosedEvent},
            .onRewardedShowFailed = {this, &AdManager::RewardedVideoAdFailedToLoadEvent},
            .onInterstitialClosed = {this, &AdManager::InterstitialAdClosedEvent},
            .onInterstitialFailed = {this, &AdManager::OnInterstitialFailedEvent}};
}

// Runs at creation and again after each closed interstitial, to load the next ads.
void AdManager::Init() {
    Network().Initialize(AuthConstants::ironSourceAppKey(), SetupAdCallbacks());
    Network().TrackNetworkState();
    Network().LoadInterstitial();
    Network().LoadRewardedVideo();
}

void AdManager::ShowAd(const AdData& adData, Callback<bool> onComplete) {
    Logger::PrintInfoLog(fmt::format("AdManager :: ShowAd :: with Type = {} :: placement = {}",
                                     NameOf(adData.type), adData.adPlacement));
    // Stored before the ad is shown, so that a callback finds the request.
    current_ = Request{adData, std::move(onComplete)};
    // A banner matches neither branch, so it is answered false without being shown.
    const bool isShown = adData.type == AdData::Type::REWARD
                             ? ShowRewarded(adData)
                             : adData.type == AdData::Type::INTERSTITIAL && ShowInterstitial();
    isShown ? LogAdStartEvent(adData) : Answer(false);
}

// A video that cannot be shown is answered through the show-failed callback.
void AdManager::ShowRewardedAd(Callback<bool> onAdComplete, const AdData& adData) {
    current_ = Request{adData, std::move(onAdComplete)};
    Network().ShowRewardedVideo(adData.adPlacement);
}

bool AdManager::ShowRewarded(const AdData& adData) {
    Logger::PrintInfoLog(
        fmt::format("AdManager :: ShowRewarded :: placement = {} :: IsValid = True", adData.adPlacement));
    if (!Network().IsRewardedVideoAvailable()) {
        Apologise(kNoAds);
        return false;
    }
    // Placed after the availability test, so a refused showing leaves the cooldown as it was.
    if (ContainsData(adData.adId)) DI::di().adCooldownManager->OnAdStart(adData.adId);
    Network().ShowRewardedVideo(ContainsData(adData.adPlacement) ? adData.adPlacement : "");
    return true;
}

bool AdManager::ShowInterstitial() {
    Logger::PrintInfoLog("AdManager :: Showing Interstitial Ad");
    // Unlike a rewarded video, a missing interstitial brings no message to the player.
    if (!Network().IsInterstitialReady()) return false;
    Network().ShowInterstitial();
    return true;
}

void AdManager::RewardedVideoAdRewardedEvent() {
    Log::Info("AdManager :: RewardedVideoAdRewardedEvent :: ");
    // Comes before the test for a request, so the next video is loaded in either case.
    Network().LoadRewardedVideo();
    if (!current_) return;
    // Must come before Answer, which empties current_ and with it the ad's data.
    RecordWatched(current_->adData);
    // The requester's scene has gone while the ad ran. The player has earned the coins all the same.
    if (current_->wasAwaited && !current_->OnAdComplete)
        EventsModel::ON_AD_REWARD.Raise({current_->adData.adId, true}, {});
    Answer(true);
}

void AdManager::RewardedVideoAdClosedEvent() {
    // After a reward, current_ is already empty and the next video requested, so closing does
    // nothing more. Only a video closed before its reward gets past this line and counts as
    // cancelled.
    if (!current_) return;
    // The showing has used up the loaded video, watched or not.
    Network().LoadRewardedVideo();
    Apologise("You have cancelled reward ad!");
    Answer(false);
}

// The player gets a message only if a request was waiting. The next load waits three seconds
// instead of following the failure at once.
void AdManager::RewardedVideoAdFailedToLoadEvent(const AdService::Error& error) {
    Logger::PrintImpLog(fmt::format("AdManager :: Failed to load Rewarded video :: {} Error code :{}",
                                    error.description, error.code));
    if (current_) Apologise(kNoAds);
    Answer(false);
    Run(LoadRewardedVideo(kSecondsToReload));
}

Task<> AdManager::LoadRewardedVideo(float delay) {
    Logger::PrintInfoLog("AdManager :: Loading rewarded video after fail");
    co_await Seconds(delay);
    Network().LoadRewardedVideo();
}

// An interstitial has no reward event, so closing it counts as having watched it.
void AdManager::InterstitialAdClosedEvent() {
    if (current_) LogAdCompletedEvent(current_->adData);
    Init();
    Answer(true);
}

void AdManager::OnInterstitialFailedEvent(const AdService::Error& error) {
    Log::Info("AdManager :: Interstitial Error :: " + error.description);
    // A failed load must not end a video that is running.
    if (current_ && current_->adData.type == AdData::Type::INTERSTITIAL) Answer(false);
}

void AdManager::Answer(bool watched) {
    // The request is taken out before its callback runs. A callback that asks for another ad at
    // once therefore fills current_ anew, and nothing wipes that request afterwards.
    if (const std::optional<Request> request = std::exchange(current_, {})) request->OnAdComplete(watched);
}

void AdManager::Apologise(std::string message) {
    // The card may lie in a popup, which a message would not get past.
    if (const auto router = Scenes::FindComponent<PopupHandler>(); router && router->IsShowingPopup()) {
        // A toaster is used while a popup is open; otherwise the message gets a popup of its own
        // with an OK button.
        return EventsModel::SHOW_BOTTOM_TOASTER.Raise(message);
    }
    EventsModel::ShowPopup.Raise(
        PopupType::GENERAL,
        PopupModels::GeneralPopup(std::move(message), {{"OK", {this, &OnUserClickOKButton}}}, "OOPS"));
}

// Whoever paused the game for the ad ends that pause when it hears the answer.
void AdManager::OnUserClickOKButton() {
    EventsModel::CLOSE_POPUP.Raise();
}

}  // namespace torvik
