/*
 * Decides when an ad may next be shown, by calendar day and not by 24 hours passed. Start and
 * Retime wipe the record if its last ad fell on another day, and Complete counts the ad and then
 * calls Retime. Start must come before Complete, which compares its day with the current one.
 */
#include "economy/ads/AdCooldownModel.h"

#include <date/date.h>
#include <fmt/format.h>

#include <sstream>

#include "economy/config/ServerEconomyModel.h"
#include "support/Json.h"

namespace torvik {
namespace {

using std::chrono::days;

LocalTime DayOf(LocalTime time) {
    return std::chrono::floor<days>(time);
}

// The sign is written apart from the digits: -210 minutes gives "-03:30".
std::string ToIso(LocalTime time, TimeSpan utcOffset) {
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(utcOffset).count();
    return fmt::format("{}{}{:02}:{:02}", date::format("%FT%T", UtcTime(time.time_since_epoch())),
                       minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

// The wall-clock time as it was written, whatever its zone.
LocalTime FromIso(const Json& text) {
    // The format stops before the offset, which stays unread.
    std::istringstream stream(text.get<std::string>());
    UtcTime time;
    date::from_stream(stream, "%FT%T", time);
    if (stream.fail()) throw std::runtime_error("Not a date: " + stream.str());
    return LocalTime(time.time_since_epoch());
}

}  // namespace

void AdCooldownModel::Reset(LocalTime now) {
    count = 0;
    // Yesterday's midnight is already past, so an ad is allowed at once.
    nextAdTime = adStartTime = adCompleteTime = DayOf(now) - days(1);
}

void AdCooldownModel::Start(LocalTime now) {
    if (DayOf(adCompleteTime) != DayOf(now)) Reset(now);
    adStartTime = adCompleteTime = now;
}

void AdCooldownModel::Complete(LocalTime now, const RewardAdModel& limits) {
    // An ad begun at 23:59 and finished at 00:01 leaves the new day's count at 0.
    count = DayOf(adStartTime) == DayOf(now) ? count + 1 : 0;
    adCompleteTime = now;
    Retime(now, limits);
}

void AdCooldownModel::Retime(LocalTime now, const RewardAdModel& limits) {
    if (DayOf(adCompleteTime) != DayOf(now)) Reset(now);
    // With 3 a day and a cooldown of 60, a second ad completed at 14:00:00 allows the next at
    // 14:01:00, and a third only at midnight.
    nextAdTime = count < limits.countPerDay ? adCompleteTime + std::chrono::seconds(limits.cooldown)
                                            : DayOf(now) + days(1);
}

Json AdCooldownModel::ToJson(TimeSpan utcOffset) const {
    return {{"adKey", adKey},
            {"count", count},
            {"nextAdTime", ToIso(nextAdTime, utcOffset)},
            {"adStartTime", ToIso(adStartTime, utcOffset)},
            {"adCompleteTime", ToIso(adCompleteTime, utcOffset)}};
}

AdCooldownModel AdCooldownModel::FromJson(const Json& json) {
    AdCooldownModel model;
    ReadMember(json, "adKey", model.adKey);
    ReadMember(json, "count", model.count);
    model.nextAdTime = FromIso(json.at("nextAdTime"));
    model.adStartTime = FromIso(json.at("adStartTime"));
    model.adCompleteTime = FromIso(json.at("adCompleteTime"));
    return model;
}

}  // namespace torvik
