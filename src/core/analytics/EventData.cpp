/*
 * Builds named events for clicks, screens, the economy and milestones, and reports attribution
 * events straight to their own service. The builders only put an event together; nothing goes out
 * until Send raises it on the bus. Zero amounts and an empty match id are left out rather than
 * sent, so a missing amount means zero.
 */
#include "core/analytics/EventData.h"

#include <cstdlib>
#include <map>

#include "core/Constants.h"
#include "core/EventsModel.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/services/Reporting.h"
#include "support/Json.h"
#include "support/Text.h"

namespace torvik {

// Appends without looking for the key, so adding one twice keeps both entries, and the later one
// wins when AWSEventsManager builds the JSON. Returns the event itself so that calls can be
// chained.
EventData& EventData::Add(std::string key, Value value) {
    eventData.emplace_back(std::move(key), std::move(value));
    return *this;
}

void EventData::Send() const {
    EventsModel::SendEvent.Raise(*this);
}

namespace AnalyticsEventBuilders {
namespace {

EventData Transaction(std::string event, std::string name, std::string type, std::string economy) {
    return {std::move(event),
            {{"transaction_name", std::move(name)},
             {"transaction_type", std::move(type)},
             {"economy_type", std::move(economy)}}};
}

EventData WithAmounts(EventData event, std::initializer_list<std::pair<const char*, int>> amounts) {
    for (const auto& [key, amount] : amounts) {
        // With gc_1 at 50 and the other amounts 0, BuildCurrencySourced adds gc_1_ingame alone.
        if (amount != 0) event.Add(key, amount);
    }
    return event;
}

}  // namespace

EventData Build_UI_CLICK_Event(std::string ui_name, std::string event_location) {
    return {"ui_click", {{"ui_name", std::move(ui_name)}, {"event_location", std::move(event_location)}}};
}

EventData BuildScreenView(std::string screenName, std::string eventLocation, std::string matchId) {
    EventData event{"screen_viewed",
                    {{"screen_name", std::move(screenName)}, {"event_location", std::move(eventLocation)}}};
    if (!matchId.empty()) event.Add("match_id", std::move(matchId));
    return event;
}

EventData BuildScreenEntry(const std::string& screenName) {
    return BuildScreenView(screenName, screenName)
        .Add("prev_location", AnalyticsUtils::GetPreviousSceneForAnalytics());
}

EventData BuildCurrencySourced(std::string tr_name, std::string tr_type, std::string eco_type, int gc_1,
                               int trophies, int hint, int retry) {
    return WithAmounts(
        Transaction("currency_sourced", std::move(tr_name), std::move(tr_type), std::move(eco_type)),
        {{"gc_1_ingame", gc_1}, {"trophy_count", trophies}, {"hint_count", hint}, {"retry_count", retry}});
}

EventData BuildCurrencySunkForEconomy(std::string tr_name, std::string tr_type, std::string eco_type,
                                      int gc_1, int trophies) {
    // Amounts may come with either sign: a gc_1 of -50 or 50 is reported as 50, and the event's
    // name tells that it was spent.
    return WithAmounts(
        Transaction("currency_sunk", std::move(tr_name), std::move(tr_type), std::move(eco_type)),
        {{"gc_1_ingame", std::abs(gc_1)}, {"trophy_count", std::abs(trophies)}});
}

// Carries no transaction fields, and unlike the economy form it passes its amounts on with the
// sign they have.
EventData BuildCurrencySunkForInventory(int hints, int retry, int extra_time) {
    return WithAmounts({"currency_sunk"},
                       {{"hints_count", hints}, {"retry_count", retry}, {"extra_time_count", extra_time}});
}

EventData BuildMilestone(std::string type, std::string name, int level) {
    return {"milestone_progression",
            {{"milestone_type", std::move(type)},
             {"milestone_name", std::move(name)},
             {"milestone_level", level}}};
}

}  // namespace AnalyticsEventBuilders

// One set of counts for the process, returned by reference so that callers change the shared
// counts themselves.
AnalyticsUtils::BoosterUses& AnalyticsUtils::Uses() {
    return ProcessState<BoosterUses>();
}

std::string AnalyticsUtils::GetPreviousSceneForAnalytics() {
    namespace scene = SceneNameConstants;
    static const std::map<std::string, std::string> kLocations{
        {scene::init, "game_launch"},
        {scene::lobby, "lobby_screen"},
        {scene::selfProfile, "player_profile_screen"},
        {scene::conversation, "npc_conversation"},
        {scene::store, "iap_store"},
        {scene::sceneNameGame, "in_game"},
        {scene::matchmaking, "matchmaking_screen"},
        {scene::result, "match_end_screen"},
    };
    // The profile can be loaded while the lobby is still the active scene, and then the active
    // name alone would report the lobby.
    const bool isProfileOverLobby =
        Scenes::ActiveName() == scene::lobby && Scenes::IsLoaded(scene::selfProfile);
    const auto found = kLocations.find(isProfileOverLobby ? scene::selfProfile : Scenes::ActiveName());
    // A scene missing from the table reports "unknown", so a new scene needs an entry above.
    return found == kLocations.end() ? "unknown" : found->second;
}

void AnalyticsUtils::TrackAttribution(const std::string& eventName, const std::string& result) {
    const Platform& platform = Platform::Current();
    const auto& tokens = platform.settings->KeysOf(platform.edition).attributionTokens;
    const auto token = tokens.find(eventName);
    // An event without a token for this edition ends here silently, so callers need not check the
    // settings first.
    if (token == tokens.end()) return;
    Json parameters{{"custom_user_id", text::ToLower(platform.device->uniqueIdentifier)}};
    if (!result.empty()) parameters["result"] = result;
    platform.attribution->TrackEvent(token->second, parameters);
}

}  // namespace torvik
