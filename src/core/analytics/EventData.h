// One analytics event: a name and its properties, in order. Send() raises it on the bus.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "support/Clock.h"

namespace torvik {

struct EventData {
    using Value = std::variant<std::string, int, UtcTime, TimeSpan>;
    using Properties = std::vector<std::pair<std::string, Value>>;

    EventData& Add(std::string key, Value value);
    void Send() const;

    bool operator==(const EventData&) const = default;

    std::string eventName;
    Properties eventData;
};

// Where an ad was asked for.
struct AdAnalyticsData {
    std::string eventLocation;
};

namespace AnalyticsEventBuilders {

EventData Build_UI_CLICK_Event(std::string ui_name, std::string event_location);
EventData BuildScreenView(std::string screenName, std::string eventLocation, std::string matchId = {});
// A screen that is its own location, with the active scene as "prev_location".
EventData BuildScreenEntry(const std::string& screenName);

// Amounts of zero are left out.
EventData BuildCurrencySourced(std::string tr_name, std::string tr_type, std::string eco_type, int gc_1,
                               int trophies = 0, int hint = 0, int retry = 0);
EventData BuildCurrencySunkForEconomy(std::string tr_name, std::string tr_type, std::string eco_type,
                                      int gc_1, int trophies = 0);
EventData BuildCurrencySunkForInventory(int hints, int retry, int extra_time);

EventData BuildMilestone(std::string type, std::string name, int level);

}  // namespace AnalyticsEventBuilders

namespace AnalyticsUtils {

struct BoosterUses {
    int hintsUsageCount = 0;
    int retryUsageCount = 0;
    int extraTimeUsageCount = 0;
};

// In the current puzzle.
BoosterUses& Uses();

// The location name of the active scene.
std::string GetPreviousSceneForAnalytics();

// Tells the attribution service of an event such as "match_start_1", if the settings give it a token.
// `result` goes with the end of a battle.
void TrackAttribution(const std::string& eventName, const std::string& result = {});

}  // namespace AnalyticsUtils
}  // namespace torvik
