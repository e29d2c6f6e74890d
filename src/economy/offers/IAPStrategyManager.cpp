/*
 * Decides on each trigger which pack, if any, to offer. Choose waits for the store, loads the
 * saved progress, and tries the starter pack before the daily ones. A pack is offered only after
 * its ConfigurePack succeeds; Offer then hooks up the close and purchase listeners, and a purchase
 * is written back to the progress for later visits. Closing or expiry clears holdsScreen_, which
 * isBusy reports.
 */
#include "economy/offers/IAPStrategyManager.h"

#include <date/date.h>

#include <sstream>

#include "core/GameRuntimeData.h"
#include "core/saving/ProgressSaver.h"
#include "core/time/DateTimeProvider.h"
#include "core/time/DateTimeUtils.h"
#include "core/time/Dates.h"
#include "economy/EconomyManager.h"
#include "economy/config/IAPConfigManager.h"
#include "economy/config/IfConfigured.h"
#include "economy/offers/IAPPacks.h"
#include "economy/offers/IAPStrategyProgress.h"
#include "economy/store/IAPManager.h"
#include "engine/base/Time.h"

namespace torvik::Economy::Purchasing {
namespace {

using namespace std::chrono_literals;

// How long the lobby waits for the app store to answer.
constexpr double kPatienceSeconds = 2;
constexpr float kLongestLifeHours = 1e6F;

const IAPConfigModel& Config() {
    return DI::di().iapConfigManager->configModel();
}

int MatchCount() {
    return DI::di().progressSaver->MatchCount();
}

bool IsPastFirstBattles() {
    return MatchCount() >= Config().packAppearConfig.dailyLimitedMinBattleCount;
}

UtcTime ServerNow() {
    return DI::di().dateTimeProvider->GetCurrentTime();
}

// Until its first answer the server's clock counts from 1970.
bool IsServerTimeKnown() {
    return ServerNow() > std::chrono::sys_days(2000y / 1 / 1);
}

// A configured 1.5 becomes 90 minutes; a negative value becomes zero, and one above a million
// hours, about 114 years, is cut to that.
TimeSpan StarterPackLifeTime() {
    const float hours = std::clamp(Config().packAppearConfig.starterPackLifeTime, 0.0F, kLongestLifeHours);
    return std::chrono::round<TimeSpan>(std::chrono::duration<double, std::ratio<3600>>(hours));
}

// Reads a text such as 2030-05-01T12:00:00; one that does not parse counts as long expired.
UtcTime OwnExpiry(const StarterPackModel& model) {
    std::istringstream text(model.expiryTime);
    UtcTime time;
    return date::from_stream(text, "%FT%T", time) ? time : Dates::kLongAgo;
}

}  // namespace

Task<> IAPStrategyManager::Choose() {
    const Ref<IAPManager> store = IAPManager::GetInstance();
    co_await While([store, deadline = Time::RealNow() + kPatienceSeconds] {
        return store->IsStarting() && Time::RealNow() < deadline;
    });
    if (!store->IsInitialized()) co_return;
    // Loaded after the wait, so a purchase noted meanwhile counts.
    const IAPStrategyProgress progress = IAPStrategyProgress::Load();
    if (!CheckStarterPackAvailable(progress)) CheckDailyLimitedPacks(progress);
}

// With a minimum of 5 battles, a player with none gets no starter pack, 1 to 4 give it without
// offer or timer, and 5 or more give the timed one.
bool IAPStrategyManager::CheckStarterPackAvailable(IAPStrategyProgress progress) {
    if (MatchCount() <= 0 || progress.starterPackPurchased) return false;
    return IsPastFirstBattles() ? ShowTimedStarterPack(std::move(progress)) : ShowStarterPack(false, {});
}

bool IAPStrategyManager::ShowTimedStarterPack(IAPStrategyProgress progress) {
    if (!IsServerTimeKnown()) return false;
    // The progress is a copy, so these changes are lost unless saved below.
    const bool isFirstShowing = !std::exchange(progress.offerStarterPackViewed, true);
    if (isFirstShowing)
        progress.offerStarterPackViewedTime =
            date::format("%d-%m-%Y %T", std::chrono::floor<std::chrono::seconds>(ServerNow()));

    // The first showing also goes through the text, which drops fractions of a second, so it gets
    // the same expiry as later visits. First seen at 10:00:00 with a life of 24 hours, the offer
    // ends at 10:00:00 the next day.
    const UtcTime expiry =
        DateTimeUtils::ParseDate(progress.offerStarterPackViewedTime) + StarterPackLifeTime();
    if (expiry < ServerNow() || !ShowStarterPack(true, expiry)) return false;
    // Only now, so that the time does not run out on an offer that could not be shown.
    if (isFirstShowing) progress.Save();
    return true;
}

bool IAPStrategyManager::ShowStarterPack(bool withOffer, std::optional<UtcTime> expiry) {
    StarterPackModel model;
    if (!IfConfigured("IAPStrategyManager :: The starter pack",
                      [&] { model = DI::di().economyManager->GetStarterPack(withOffer); }))
        return false;
    // Without a given expiry the pack carries the model's own, and no expiry listener is set for
    // it.
    if (!starterPackSKU_->ConfigurePack(model, expiry.value_or(OwnExpiry(model)))) return false;
    if (expiry)
        DI::di().dateTimeProvider->ListenTimeReach(*expiry, {this, &IAPStrategyManager::OnStarterPackExpire});
    Offer(*starterPackSKU_, PackType::StarterPack);
    return true;
}

void IAPStrategyManager::CheckDailyLimitedPacks(const IAPStrategyProgress& progress) {
    if (!IsPastFirstBattles()) return;
    for (const auto& [key, pack] : Config().dailyLimitedPacks) {
        if (!DateTimeUtils::IsInTimePeriod(pack.appearDate, 24h)) continue;
        // A pack that was bought blocks its whole window.
        if (std::ranges::count(progress.purchasedLimitedPacks, pack.packId) > 0) return;
        // The first pack in its window decides: if it cannot be configured, no other is tried.
        return ProcessLimitedPack(pack, DateTimeUtils::ParseDate(pack.appearDate) + 24h);
    }
}

void IAPStrategyManager::ProcessLimitedPack(IAPConfig::DailyLimitedPackModel pack, UtcTime expiry) {
    pack.expireTime = expiry;
    if (!limitedPackView_->ConfigurePack(pack)) return;
    // Set before the offer, as a purchase is noted under this id.
    currentPackId_ = pack.packId;
    DI::di().dateTimeProvider->ListenTimeReach(expiry, {this, &IAPStrategyManager::OnDailyLimitedPackExpire});
    Offer(*limitedPackView_, PackType::DailyLimitedPack);
}

void IAPStrategyManager::Offer(IAPPack& pack, PackType type) {
    currentPackType_ = type;
    pack.AddCloseListener({this, &IAPStrategyManager::OnPackClosed});
    pack.ListenPurchase({this, &IAPStrategyManager::OnPackPurchased});
    // Set before the panel opens, so that closing it can clear the flag.
    holdsScreen_ = GameRuntimeData::lobbyVisitsThisSession() < 2;
    if (holdsScreen_) pack.Trigger();
}

void IAPStrategyManager::OnPackPurchased(bool success) const {
    if (!success) return;
    if (currentPackType_ == PackType::StarterPack) return IAPStrategyProgress::NoteStarterPackPurchased();
    IAPStrategyProgress::NoteLimitedPackPurchased(currentPackId_);
}

void IAPStrategyManager::OnStarterPackTimeUp() const {
    starterPackSKU_->Close();
}

void IAPStrategyManager::OnStarterPackExpire() {
    starterPackSKU_->Expire();
    // Expire skips the close listener, so the hold on the screen is released here.
    OnPackClosed();
}

void IAPStrategyManager::OnDailyLimitedPackExpire() {
    limitedPackView_->Expire();
    OnPackClosed();
}

}  // namespace torvik::Economy::Purchasing
