/*
 * Keeps the time of the last use as text in the preferences, one entry per cooldown key, and works
 * out everything else from it and the present time. UseItem asks CheckCoolDownEnd first and stores
 * the new time before it raises the event, so a listener that asks for the remaining time already
 * sees the new use.
 */
#include "core/time/CoolDownHandler.h"

#include "core/DI.h"
#include "core/saving/PreferenceStore.h"
#include "core/saving/SaverKeysConstants.h"
#include "core/time/SystemDateTime.h"
#include "engine/base/ProcessState.h"

namespace torvik::Norvale::Utils::CoolDownManagement {
namespace {

using namespace std::chrono;

std::string KeyOf(const CoolDownModel& model) {
    return SaverKeysConstants::transactionCoolDown + model.key;
}

// The last text read and what it says, which for no text is never. The lobby asks every frame, and the text
// changes only when a cooldown starts.
struct ParsedUse {
    std::string text;
    std::optional<LocalTime> time;
};

// One that cannot be read counts as never.
std::optional<LocalTime> LastUse(const CoolDownModel& model) {
    std::string text = PreferenceStore::GetString(KeyOf(model));
    ParsedUse& last = ProcessState<ParsedUse>();
    // One entry serves all cooldowns. Comparing the text and not the key is enough, since the
    // parsed time depends on the text alone.
    if (text != last.text) {
        last.time = DI::di().dateTime->Parse(text);
        last.text = std::move(text);
    }
    return last.time;
}

year YearOf(LocalTime time) {
    return year_month_day(floor<days>(time)).year();
}

}  // namespace

bool CoolDownHandler::CheckCoolDownEnd(const CoolDownModel& unitData) {
    const auto lastUse = LastUse(unitData);
    if (!lastUse) return true;
    const LocalTime now = DI::di().dateTime->GetDateTime();
    // Counts dates, not hours: with `days` at 1, a use at 23:50 on the 4th is over at 00:00 on the
    // 5th, as 5 - 4 >= 1. The smaller units play no part here.
    if (unitData.midnightReset) return floor<days>(now) - floor<days>(*lastUse) >= days(unitData.days);
    // Less than a second left counts as over, so a countdown that shows 00:00:00 can be used.
    return YearOf(now) > YearOf(*lastUse) || unitData.timespan() - (now - *lastUse) < 1s;
}

bool CoolDownHandler::UseItem(const CoolDownModel& coolDownData) {
    if (!CheckCoolDownEnd(coolDownData)) return false;
    PreferenceStore::SetString(KeyOf(coolDownData), Dates::Format(DI::di().dateTime->GetDateTime()));
    onCoolDownStarted.Raise(coolDownData.key);
    return true;
}

TimeSpan CoolDownHandler::GetRemainingTime(const CoolDownModel& coolDownData) {
    const auto lastUse = LastUse(coolDownData);
    if (!lastUse) return {};
    const IDateTimeProvider& clock = *DI::di().dateTime;
    const LocalTime start = coolDownData.midnightReset ? clock.GetToday() : *lastUse;
    return start + coolDownData.timespan() - clock.GetDateTime();
}

}  // namespace torvik::Norvale::Utils::CoolDownManagement
