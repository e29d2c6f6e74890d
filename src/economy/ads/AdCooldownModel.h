// One kind of ad's count for the day and the time of its next showing, all on the device's wall clock.
#pragma once

#include <string>

#include "core/time/Dates.h"
#include "economy/EconomyFwd.h"
#include "support/JsonFwd.h"

namespace torvik {

struct AdCooldownModel {
    AdCooldownModel() = default;
    AdCooldownModel(std::string key, LocalTime now) : adKey(std::move(key)) { Reset(now); }

    void Reset(LocalTime now);
    void Start(LocalTime now);
    void Complete(LocalTime now, const RewardAdModel& limits);
    // Applies the limits anew, measured from the last ad.
    void Retime(LocalTime now, const RewardAdModel& limits);

    // The saved form, whose times carry the zone's offset. Reading throws for anything else.
    Json ToJson(TimeSpan utcOffset) const;
    static AdCooldownModel FromJson(const Json& json);

    std::string adKey;
    // Ads completed today.
    int count = 0;
    LocalTime nextAdTime;
    LocalTime adStartTime;
    // When the last ad was started or completed.
    LocalTime adCompleteTime;
};

}  // namespace torvik
