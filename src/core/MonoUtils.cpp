/*
 * Runs routines, storing at most one per key, and sends an analytics event on focus changes,
 * located by the open offer or else the previous scene.
 */
#include "core/MonoUtils.h"

#include "core/DI.h"
#include "core/MatchWideState.h"
#include "core/analytics/EventData.h"

namespace torvik {
namespace {

std::string CurrentLocation() {
    const OndrixUtils::MatchWideState& state = OndrixUtils::Match();
    // The first flag set wins: with the store open over a hint offer, the location is "iap_store".
    if (state.isIAPActive) return "iap_store";
    if (state.isOOCHintActive) return "ooc_hint_booster";
    if (state.isOOCRetryActive) return "ooc_retry_booster";
    if (state.isOOCEntreeFeeActive) return "ooc_entry_fee";
    return AnalyticsUtils::GetPreviousSceneForAnalytics();
}

}  // namespace

void MonoUtils::OnCreated() {
    if (DI::di().monoUtils) return GetNode().Destroy();
    DI::di().SetMonoUtils(this);
}

Routine MonoUtils::StartRoutineFunc(const std::string& key, Task<> routine) {
    StopRoutineFunc(key);
    return routines_[key] = Run(std::move(routine));
}

void MonoUtils::StopRoutineFunc(const std::string& key) {
    // Extracting also drops the entry from the map; an unknown key yields an empty handle and
    // nothing happens.
    if (const auto stored = routines_.extract(key)) stored.mapped().Stop();
}

Task<> MonoUtils::WaitAndDoAction(float delay, Action action) {
    co_await Seconds(delay);
    action();
}

void MonoUtils::OnFocusChanged(bool hasFocus) {
    EventData{hasFocus ? "focus_in" : "focus_out", {{"event_location", CurrentLocation()}}}.Send();
}

}  // namespace torvik
