/*
 * Turns each HapticType into a call on the platform's haptics. Single effects are played at once,
 * while Failure and HeartBeat run Pulse as a routine that spreads its pulses over time. The
 * component listens to the bus only while it is enabled, and isHapticsEnabled_ is checked at the
 * start of each request.
 */
#include "core/device/HapticsManager.h"

#include <fmt/format.h>

#include <array>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/saving/SaverKeysConstants.h"
#include "core/saving/SystemProgressSaver.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"

namespace torvik {
namespace {

// Indexed by HapticType, so the names must keep the enum's order.
constexpr std::array kTypeNames{"Constant", "Emphasis", "Heavy",   "Light",
                                "Pattern",  "Success",  "Failure", "HeartBeat"};

Task<> Pulse(int count, float seconds) {
    for (int pulse = 0; pulse < count; ++pulse) {
        Platform::Current().haptics->PlayConstant(0.7F, 0.7F, seconds);
        // The wait runs from the start of one pulse to the start of the next. Failure's pulses of
        // 0.2 seconds thus leave gaps of 0.3, and its three rounds take about 1.5 seconds, since
        // the last pulse is waited for too.
        co_await Seconds(0.5F);
    }
}

}  // namespace

void HapticsManager::OnCreated() {
    DI::di().SetHapticsManager(this);
    // With 1 as the fallback, haptics start switched on for a player who has saved no choice.
    isHapticsEnabled_ = SystemProgressSaver::LoadIntData(SaverKeysConstants::haptics_enable_state, 1) == 1;
    Logger::PrintInfoLog(
        fmt::format("HapticsManager :: isHapticsEnabled :: {}", Logger::NameOf(isHapticsEnabled_)));
}

void HapticsManager::OnEnabled() {
    EventsModel::Vibrate.Resubscribe(this, &HapticsManager::Vibrate);
}

void HapticsManager::OnDisabled() {
    EventsModel::Vibrate.Unsubscribe(this, &HapticsManager::Vibrate);
}

void HapticsManager::EnableHaptics(bool isEnable) {
    isHapticsEnabled_ = isEnable;
    Logger::PrintInfoLog(
        fmt::format("HapticsManager :: EnableHaptics :: isHapticsEnabled :: {}", Logger::NameOf(isEnable)));
    SystemProgressSaver::SaveData(SaverKeysConstants::haptics_enable_state, isEnable ? 1 : 0);
    // Pulse does not look at the switch again once it runs, so a series under way has to be
    // stopped here.
    if (!isEnable) StopRoutines();
}

void HapticsManager::Vibrate(HapticType type) {
    if (!isHapticsEnabled_) return;
    Logger::PrintInfoLog(
        fmt::format("HapticsManager :: Vibrate :: {}", kTypeNames.at(static_cast<std::size_t>(type))));
    Haptics& haptics = *Platform::Current().haptics;
    switch (type) {
        case HapticType::Constant: haptics.PlayConstant(0.5F, 0.5F, 0.5F); break;
        case HapticType::Emphasis: haptics.PlayEmphasis(1, 0.5F); break;
        case HapticType::Heavy: haptics.PlayPreset(Haptics::Preset::HeavyImpact); break;
        case HapticType::Light: haptics.PlayPreset(Haptics::Preset::LightImpact); break;
        case HapticType::Pattern: haptics.PlayPreset(Haptics::Preset::Warning); break;
        case HapticType::Success: haptics.PlayConstant(1, 1, 0.5F); break;
        case HapticType::Failure: Run(Pulse(3, 0.2F)); break;
        case HapticType::HeartBeat: Run(Pulse(5, 0.1F)); break;
    }
}

}  // namespace torvik
