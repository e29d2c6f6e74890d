/*
 * Ties the record's fields to JSON and adds its units into one span, so 90 minutes equal 1 hour
 * 30.
 */
#include "core/time/CoolDownModel.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(CoolDownModel, key, days, hours, minutes, seconds, midnightReset);

TimeSpan CoolDownModel::timespan() const {
    return std::chrono::days(days) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::seconds(seconds);
}

}  // namespace torvik
