/*
 * Turns a game event into one call to the analytics service. Events arrive from the
 * EventsModel::SendEvent bus or through the static SendEvent, and both end in the const SendEvent,
 * which merges the event's values with the common properties and builds the user's. Wallet and
 * chapter figures come from AnalyticsProgressSaver, and building the user's properties also
 * changes them, so the order of steps in SendEvent decides which values are reported.
 */
#include "core/analytics/AWSEventsManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/AccountLink.h"
#include "core/AppManager.h"
#include "core/Constants.h"
#include "core/DI.h"
#include "core/EnvManager.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/Logger.h"
#include "core/analytics/AnalyticsProgressSaver.h"
#include "core/analytics/EventData.h"
#include "core/saving/ProgressSaver.h"
#include "core/time/Dates.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "platform/device/Device.h"
#include "platform/services/Reporting.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Text.h"

namespace torvik {
namespace {

constexpr int kPuzzlesPerBattle = 5;

// The one live instance for the process. OnCreated claims it, and the static SendEvent finds it
// here without going through DI.
struct Sink {
    Ref<AWSEventsManager> instance;
};

struct WireForm {
    Json operator()(const std::string& text) const { return text; }
    Json operator()(int number) const { return number; }
    Json operator()(UtcTime time) const { return Dates::Format(time); }
    Json operator()(TimeSpan span) const { return Dates::FormatSpan(span); }
};

// From the cosmetic stream, so that it takes no draw from the game.
std::string NewUuid() {
    // Only the x places are drawn. The fixed 4 marks a version 4 UUID, and the fixed a its
    // variant.
    std::string id = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        // The remainder keeps the index inside the 16 digits even if the draw comes out as 16,
        // which becomes 0.
        if (digit == 'x') digit = "0123456789abcdef"[static_cast<int>(Random::Cosmetic(0, 16)) % 16];
    }
    return id;
}

std::string DeviceId() {
    return text::ToLower(Platform::Current().device->uniqueIdentifier);
}

// Before the wallet is first seeded its balances read as nothing saved: the player holds nothing yet.
void RememberBalances() {
    const DI& di = DI::di();
    di.analyticsProgressSaver->SetCoinWallet(std::max(di.progressSaver->Coins(), 0));
    di.analyticsProgressSaver->SetTrophyWallet(std::max(di.progressSaver->Trophy(), 0));
}

// A currency event reports the balances from before its own transaction.
void UpdateCountersFor(const std::string& eventName) {
    AnalyticsProgressSaver& counters = *DI::di().analyticsProgressSaver;
    // These two events keep the balances that the previous event stored at its end. If that stored
    // 100 coins and the player has since gained 20, currency_sourced reports 100 and the event
    // after it 120.
    if (eventName != "currency_sourced" && eventName != "currency_sunk") RememberBalances();
    if (eventName == "ab_test_impression") {
        // A count of 0 or 5 means no battle is half played. With a MatchCount of 7, a count of 3
        // gives chapter 8, while 0 or 5 gives 7.
        const bool leftMidBattle =
            counters.ChapterLevelCount() != 0 && counters.ChapterLevelCount() != kPuzzlesPerBattle;
        counters.SetChapterCount(DI::di().progressSaver->MatchCount() + (leftMidBattle ? 1 : 0));
    }
    if (eventName == "match_end_stats") counters.SetChapterLevelCount(counters.ChapterLevelCount() - 1);
}

// The name needs only a ready client, the rest a loaded record. Whatever is not there yet is left
// out rather than sent as empty or zero.
void AddAccountProperties(const AccountLink& client, Json& properties) {
    if (client.isReady()) properties["ingame_name"] = client.selfUsername();
    const auto& record = client.selfMetaData();
    if (!record) return;
    properties["ingame_profile"] = record->profile.dp == "-1" ? "default" : record->profile.dp;
    properties["hints_wallet"] = record->inventory.hint;
    properties["undo_wallet"] = record->inventory.retry;
    properties["extraTime_wallet"] = record->inventory.extraTime;
}

}  // namespace

void AWSEventsManager::OnCreated() {
    Ref<AWSEventsManager>& instance = ProcessState<Sink>().instance;
    if (instance) return GetNode().Destroy();
    instance = this;
}

void AWSEventsManager::OnStarted() {
    sessionId_ = NewUuid();
    EventsModel::SendEvent.Subscribe(this, [this](const EventData& data) { SendEvent(data); });
}

void AWSEventsManager::SendEvent(std::string name, EventData::Properties properties) {
    // With no live instance the event is dropped without a log line.
    if (const auto sink = ProcessState<Sink>().instance)
        sink->SendEvent(EventData{std::move(name), std::move(properties)});
}

void AWSEventsManager::SendEvent(const EventData& data) const {
    const Platform& platform = Platform::Current();
    const UtcTime now = platform.clock->Now();
    // Taken before GetUserProperties2 moves the counters. For match_end_stats with a level count
    // of 4, the common properties carry 4 and the user's carry 3.
    const Json common = GetUserProperties();

    Json properties = Json::object();
    for (const auto& [key, value] : data.eventData) properties[key] = std::visit(WireForm{}, value);
    // emplace skips a key that is already there, so the event's values have to go in first.
    for (const auto& entry : common.items()) properties.emplace(entry.key(), Json(entry.value()));
    const Json user = GetUserProperties2(data.eventName);
    // Stores the balances for the next event, after this event's user properties were built from
    // the older ones. Moved further up, it would make a currency event report the balances from
    // after its transaction.
    RememberBalances();

    Logger::PrintImpLog(
        fmt::format("Analytics :: {} :: {} :: {}", data.eventName, DumpJson(properties), DumpJson(user)),
        Logger::AwsColor);
    platform.analytics->SetUserProperties(user);
    platform.analytics->LogEvent(data.eventName, {{"event_name", data.eventName},
                                                  {"client_timestamp", Dates::Format(now)},
                                                  {"client_date", Dates::FormatDay(now)},
                                                  {"current_app_version", platform.device->appVersion},
                                                  {"event_data", properties}});
}

Json AWSEventsManager::GetUserProperties() const {
    const UtcTime now = Platform::Current().clock->Now();
    const AnalyticsProgressSaver& counters = *DI::di().analyticsProgressSaver;
    return {{"game_id", ConvertStringToAnalyticsFriendly(std::string(AppManager::ProductName()))},
            {"platform", GetDeviceOSForAnalytics()},
            {"device_id", DeviceId()},
            {"player_id", DeviceId()},
            {"is_testdevice", EnvManager::isEnvProd() ? "0" : "1"},
            {"current_app_version", Platform::Current().device->appVersion},
            {"current_chapter", counters.ChapterCount()},
            {"current_chapter_level", counters.ChapterLevelCount()},
            {"session_id", sessionId_},
            {"client_timestamp", Dates::Format(now)},
            {"client_date", Dates::FormatDay(now)},
            {"server_timestamp", Dates::Format(now)},
            {"server_date", Dates::FormatDay(now)},
            {"start_app_version", DI::di().progressSaver->StartAppVersion()},
            {"current_arena", GameRuntimeData::CurrentArenaIndex() + 1}};
}

// Not a plain getter: it moves the counters first and then reads them. Call it once per event,
// since a second call for match_end_stats would lower the level count again.
Json AWSEventsManager::GetUserProperties2(const std::string& eventName) {
    UpdateCountersFor(eventName);
    const AnalyticsProgressSaver& counters = *DI::di().analyticsProgressSaver;
    Json properties{{"current_chapter", counters.ChapterCount()},
                    {"current_chapter_level", counters.ChapterLevelCount()},
                    {"trophy_wallet", counters.trophyWallet()},
                    {"gc_1_ingame_wallet", counters.coinWallet()},
                    {"current_arena", GameRuntimeData::CurrentArenaIndex() + 1},
                    {"highest_arena_reached", DI::di().progressSaver->MsProgress().first}};
    if (const auto client = DI::di().accountLink) AddAccountProperties(*client, properties);
    return properties;
}

std::string AWSEventsManager::ConvertStringToAnalyticsFriendly(std::string value) {
    std::ranges::replace(value, ' ', '_');
    return value;
}

std::optional<std::string> AWSEventsManager::GetDeviceOSForAnalytics() {
    // Lower-casing first makes the match independent of case: "Android OS 14" gives "Android" and
    // "iOS 17" gives "Ios".
    const std::string system = text::ToLower(Platform::Current().device->operatingSystem);
    if (system.find("android") != std::string::npos) return "Android";
    if (system.find("ios") != std::string::npos) return "Ios";
    return std::nullopt;
}

void AmplitudeManager::OnCreated() {
    Platform::Current().analytics->SetLogging(true);
    Platform::Current().analytics->Initialize(AuthConstants::amplitudeApiKey());
    Logger::PrintFlowLog("AmplitudeManager :: Initialized");
}

void AmplitudeManager::OnStarted() {
    Platform::Current().analytics->SetUserId(DeviceId());
}

void FbManager::OnCreated() {
    SocialService& social = *Platform::Current().social;
    // A failed start is only logged, and the activation is skipped.
    if (!social.Initialize()) return Log::Info("FbManager :: The social service could not be initialized");
    social.ActivateApp();
}

}  // namespace torvik
