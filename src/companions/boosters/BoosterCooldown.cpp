/*
 * Counts a wait down frame by frame, with the node's active flag as the only record that it is
 * running.
 */
#include "companions/boosters/BoosterCooldown.h"

#include <fmt/format.h>

#include "engine/base/Time.h"

namespace torvik {

void BoosterCooldown::Begin(float seconds) {
    remaining_ = seconds;
    ShowRemaining();
    GetNode().SetActive(true);
}

bool BoosterCooldown::Update() {
    if (!IsRunning()) return false;
    remaining_ = std::max(0.0F, remaining_ - Time::Delta());
    ShowRemaining();
    GetNode().SetActive(remaining_ > 0);
    // With 0.01 s left, a 0.02 s frame gives 0, hides the node and returns true.
    return !IsRunning();
}

void BoosterCooldown::ShowRemaining() {
    coolDownText_->SetText(fmt::format("{:.1f}", remaining_));
}

}  // namespace torvik
