#include "companions/boosters/BoosterCooldown.h"

#include <fmt/format.h>

#include "engine/base/Time.h"

namespace torvik {

void BoosterCooldown::Begin(float seconds) {
    StopRoutines();
    Run(CountDown(seconds));
}

// A routine, so that it also runs while the button is hidden for a puzzle.
Task<> BoosterCooldown::CountDown(float seconds) {
    GetNode().SetActive(true);
    for (float remaining = seconds; remaining > 0; remaining -= Time::Delta()) {
        coolDownText_->SetText(fmt::format("{:.1f}", remaining));
        co_await NextFrame();
    }
    GetNode().SetActive(false);
    onEnded.Raise();
}

}  // namespace torvik
