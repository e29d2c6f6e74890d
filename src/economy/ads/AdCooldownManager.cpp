/*
 * Counts rewarded ads in a map with one entry for each kind of ad, and works out when the next may
 * be shown. Start-up reads the map from the preferences and fits it to the arena's limits, which
 * an arena change does again. For each ad, OnAdStart must come before OnAdComplete, since a
 * completion without an entry is dropped. Starts, completions, arena changes and the reset write
 * the whole map back.
 */
#include "economy/ads/AdCooldownManager.h"

#include <fmt/format.h>

#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/saving/PreferenceStore.h"
#include "core/saving/SaverKeysConstants.h"
#include "core/time/SystemDateTime.h"
#include "economy/EconomyManager.h"
#include "economy/config/CurrentConfig.h"
#include "economy/offers/OfferRules.h"
#include "platform/Platform.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Text.h"

namespace torvik {
namespace {

LocalTime Now() {
    return DI::di().dateTime->GetDateTime();
}

// The reward key is looked up at each call, so the limits follow the current arena. Null means
// that the economy file has no such ad.
const RewardAdModel* FindLimits(const std::string& adKey) {
    return EconomyFile().rewardAds.Find(DI::di().economyManager->GetRewardKey(adKey));
}

}  // namespace

AdCooldownManager::AdCooldownManager() {
    EventsModel::ALL_PREREQUISITES_READY.Subscribe(this, &AdCooldownManager::Init);
    EventsModel::ON_BIG_MS_CHANGE.Subscribe(this, &AdCooldownManager::OnBMUpdated);
    EventsModel::CHEAT_RESET_AD_COOLDOWN.Subscribe(this, &AdCooldownManager::CheatResetAdCooldown);
}

// The search ignores case, and "lobby" wins over "iap": "Arena3_Lobby" gives "lobbyAd". A key with
// neither comes back with its case unchanged.
std::string AdCooldownManager::fixAdKey(const std::string& adKey) {
    const std::string lower = text::ToLower(adKey);
    if (lower.find("lobby") != std::string::npos) return "lobbyAd";
    return lower.find("iap") != std::string::npos ? "iapAd" : adKey;
}

void AdCooldownManager::Init() {
    try {
        const Json saved = ParseJson(PreferenceStore::GetString(SaverKeysConstants::adsCooldown, "{}"));
        // Entries are stored one by one, so those read before a damaged one are kept.
        for (const auto& entry : saved.items())
            model_[entry.key()] = AdCooldownModel::FromJson(entry.value());
    } catch (const std::exception& error) {
        Logger::PrintError(
            fmt::format("AdCooldownManager :: The saved cooldowns are damaged: {}", error.what()));
    }
    // Set even after a failed read. Left false, it would make OnBMUpdated return at once for the
    // whole session.
    isLoaded_ = true;
    OnBMUpdated();
}

void AdCooldownManager::OnBMUpdated() {
    if (!isLoaded_) return;
    for (auto& [key, ad] : model_) {
        const RewardAdModel* limits = FindLimits(key);
        // An ad without limits in this arena keeps its old times.
        if (!limits) continue;
        ad.Retime(Now(), *limits);
        Log::Info(fmt::format("AdCooldownManager :: OnBMUpdated :: {} :: Remain = {} :: Next at = {}", key,
                              limits->countPerDay - ad.count, Dates::Format(ad.nextAdTime)));
    }
    Save();
}

void AdCooldownManager::OnAdStart(const std::string& adKey) {
    const std::string key = fixAdKey(adKey);
    Log::Info("AdCooldownManager :: OnAdStart :: " + key);
    // An existing entry keeps its count; only a new one is built from the key and the time.
    // Starting does not count the ad, completing does.
    model_.try_emplace(key, key, Now()).first->second.Start(Now());
    Save();
}

void AdCooldownManager::OnAdComplete(const std::string& adKey) {
    const std::string key = fixAdKey(adKey);
    Log::Info("AdCooldownManager :: OnAdComplete :: " + key);
    if (!model_.contains(key)) return;
    // Throwing here would cost the player the reward of an ad they have watched.
    const RewardAdModel* limits = FindLimits(key);
    if (!limits) return Logger::PrintError("AdCooldownManager :: The economy file has no ad for " + key);

    AdCooldownModel& ad = model_.at(key);
    ad.Complete(Now(), *limits);
    Logger::PrintInfoLog(fmt::format("AdCooldownManager :: OnAdComplete :: {} :: remain = {} :: Next at = {}",
                                     key, limits->countPerDay - ad.count, Dates::Format(ad.nextAdTime)));
    Save();
}

// An unknown key gets an entry that allows an ad at once. That entry reaches the preferences only
// with the next Save.
std::optional<std::string> AdCooldownManager::GetNextAdAt(const std::string& adKey) {
    const LocalTime now = Now();
    const auto [entry, isNew] = model_.try_emplace(adKey, adKey, now);
    LocalTime& nextAdTime = entry->second.nextAdTime;
    if (isNew) nextAdTime = now;
    // With the next ad at 10:05:00, a call at 10:04:30 has 30 seconds left, and one at 10:05:00 is
    // allowed.
    if (now >= nextAdTime) return std::nullopt;
    return OfferRules::Countdown(nextAdTime - now);
}

void AdCooldownManager::CheatResetAdCooldown() {
    model_.clear();
    // Without this, the old counts would return at the next start.
    Save();
}

void AdCooldownManager::Save() const {
    Json saved = Json::object();
    for (const auto& [key, ad] : model_) saved[key] = ad.ToJson(Platform::Current().clock->UtcOffset());
    PreferenceStore::SetString(SaverKeysConstants::adsCooldown, DumpJson(saved));
}

}  // namespace torvik
