// Remembers, per cooldown key, when an item was last used, on the device's clock.
#pragma once

#include <string>

#include "core/time/CoolDownModel.h"
#include "engine/base/BusEvent.h"

namespace torvik {
namespace Norvale::Utils::CoolDownManagement {

struct CoolDownHandler {
    // True too for one that was never started.
    static bool CheckCoolDownEnd(const CoolDownModel& unitData);
    // Starts the cooldown, unless it is still running.
    static bool UseItem(const CoolDownModel& coolDownData);
    // Zero when never used; negative once it is over.
    static TimeSpan GetRemainingTime(const CoolDownModel& coolDownData);

    static inline const BusEvent<const std::string&> onCoolDownStarted;
};

}  // namespace Norvale::Utils::CoolDownManagement

using Norvale::Utils::CoolDownManagement::CoolDownHandler;

}  // namespace torvik
