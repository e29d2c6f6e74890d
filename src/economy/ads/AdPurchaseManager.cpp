/*
 * Sells store cards for a watched ad. A click on a card goes through the manager to the ad player
 * as SHOW_REWARD_AD, and the result comes back to OnAdFinish. In between, the manager holds the
 * ad, the reward and the callback of a single request. OnCreated must have run before Instance is
 * used.
 */
#include "economy/ads/AdPurchaseManager.h"

#include <fmt/format.h>

#include <charconv>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/saving/SaverKeysConstants.h"
#include "core/saving/SystemProgressSaver.h"
#include "core/sound/Sounds.h"
#include "core/time/SystemDateTime.h"
#include "economy/EconomyManager.h"
#include "economy/config/IfConfigured.h"
#include "economy/config/ServerEconomyModel.h"
#include "support/Log.h"

namespace torvik::Economy::Purchasing {
namespace {

std::string LastUsedKey(const std::string& adId) {
    return SaverKeysConstants::ad_perDay_lastUsed + adId;
}

void RecordUse(const std::string& adId) {
    SystemProgressSaver::SaveData(LastUsedKey(adId), Dates::Format(DI::di().dateTime->GetDateTime()));
    const std::string countKey = SaverKeysConstants::ad_perDay_usedCount + adId;
    const std::string saved = SystemProgressSaver::LoadData(countKey);
    // Text that holds no number leaves the count at 0, so a first use saves "1", and a saved "4"
    // becomes "5".
    unsigned count = 0;
    std::from_chars(saved.data(), saved.data() + saved.size(), count);
    SystemProgressSaver::SaveData(countKey, std::to_string(count + 1));
}

}  // namespace

AdPurchaseManager& AdPurchaseManager::Instance() {
    return *ProcessState<Ref<AdPurchaseManager>>();
}

void AdPurchaseManager::OnCreated() {
    ProcessState<Ref<AdPurchaseManager>>() = this;
}

// The result stays empty when the look-up fails, which tells a missing card from one whose reward
// is nothing.
std::optional<BaseCombinedEconomyModel> AdPurchaseManager::GetAdRewardData(const std::string& adId) {
    std::optional<BaseCombinedEconomyModel> reward;
    IfConfigured("AdPurchaseManager :: " + adId,
                 [&] { reward = DI::di().economyManager->GetAdReward(adId); });
    return reward;
}

// The cooldown is in minutes here. With 30 minutes and a last use at 10:00, the result is 20
// minutes at 10:10 and -15 at 10:45. A card with no readable last use gives zero before its
// configuration is looked up.
TimeSpan AdPurchaseManager::GetTimeRemaining(const std::string& adId) {
    const IDateTimeProvider& clock = *DI::di().dateTime;
    const std::optional<LocalTime> lastUse = clock.Parse(SystemProgressSaver::LoadData(LastUsedKey(adId)));
    if (!lastUse) return {};
    return *lastUse + std::chrono::minutes(DI::di().economyManager->GetAdConfig(adId).cooldown) -
           clock.GetDateTime();
}

void AdPurchaseManager::RequestAdWatch(const AdData& adData, Callback<bool> onComplete) {
    Log::Info("RequestAdWatch");
    const std::optional<BaseCombinedEconomyModel> reward = GetAdRewardData(adData.adId);
    if (!reward) return;
    Log::Info("RequestAdWatch 2");
    // All three fields are set before the event is raised, because OnAdFinish reads them.
    currentAdData_ = adData;
    reward_ = *reward;
    onAdWatched_ = std::move(onComplete);
    EventsModel::SHOW_REWARD_AD.Raise({this, &AdPurchaseManager::OnAdFinish}, adData);
}

void AdPurchaseManager::OnAdFinish(bool success) {
    Log::Info(fmt::format("OnAdFinish {}", Logger::NameOf(success)));
    // The callback is emptied as it is called, so it cannot answer twice.
    success ? OnAdWatched(currentAdData_.adId) : std::exchange(onAdWatched_, {})(false);
}

void AdPurchaseManager::OnAdWatched(const std::string& adId) {
    Log::Info("OnAdWatched");
    // Added as pending, so the totals include the reward before the player claims it.
    DI::di().economyManager->AddReward(reward_);
    // The callback moves into the view's own, so the requester hears true only when the view
    // reports back. The manager's slot is free from here on.
    rewardProcessView_->ShowRewardView(
        reward_, {this, [onAdWatched = std::exchange(onAdWatched_, {})] { onAdWatched(true); }});
    RecordUse(adId);
    // Reports the stored reward's coins, the same amount that was granted, even if the arena has
    // changed since.
    AnalyticsEventBuilders::BuildCurrencySourced(adId, "", "ads", reward_.economy.coins).Send();
}

// At every showing, since a popup's card outlives the arena it was first shown in.
void AdPurchaseModule::OnEnabled() {
    DI::di().WhenPrerequisitesReady({this, &AdPurchaseModule::Initialize});
}

void AdPurchaseModule::Initialize() {
    const std::optional<BaseCombinedEconomyModel> reward = AdPurchaseManager::GetAdRewardData(view_.adId);
    // A card without a configured reward is not filled in and gets no click listener from this
    // call.
    if (!reward) return;
    view_.skuView->SetRewardData(*reward);
    view_.skuView->SetPrice("Free");
    view_.skuView->AddListener({this, &AdPurchaseModule::OnSKUViewClicked});
}

void AdPurchaseModule::OnSKUViewClicked() {
    Log::Info("OnSKUViewClicked");
    OndrixUtils::PlayDefaultButtonClickSound();
    // The flag keeps AdManager from reporting the coins as well, since OnAdWatched does so. The
    // type stays at its default, REWARD.
    const AdData request{
        .adId = view_.adId, .adPlacement = view_.ironSourcePlacement, .isNewImplemtaion = true};
    AdPurchaseManager::Instance().RequestAdWatch(request, {this, &AdPurchaseModule::OnAdWatched});
}

}  // namespace torvik::Economy::Purchasing
