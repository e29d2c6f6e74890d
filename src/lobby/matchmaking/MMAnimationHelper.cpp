/*
 * Empties both stake labels while their coins fly, then counts the prize up to the sum and reveals
 * the trophy panel.
 */
#include "lobby/matchmaking/MMAnimationHelper.h"

#include "core/sound/Sounds.h"
#include "ui/effects/StringEffects.h"

namespace torvik {
namespace {

// Answers with the stake.
int PayIn(const TrophyFlyVFX& flight, GameText& label) {
    // Read before the meter starts rewriting this label from the stake down to 0. Text that does
    // not begin with a number makes std::stoi throw.
    const int stake = std::stoi(label.Text());
    flight.ShowVFX();
    StringEffects::IntMeterEffect(0, label, flight.Duration(), stake);
    return stake;
}

}  // namespace

Task<> MMAnimationHelper::DoAnimationFlow(Action onComplete) const {
    const float flight = view_.opponentCoinFly->Duration();
    const int opponentStake = PayIn(*view_.opponentCoinFly, *view_.opponentCoinCount);
    const int playerStake = PayIn(*view_.playerCoinFly, *view_.playerCoinCount);
    OndrixUtils::PlaySoundFX("coinFly");

    // With a flight of 2 seconds, the prize starts counting at 1.5, finishes at 3.5, and the panel
    // appears at 4.
    co_await Seconds(flight - 0.5F);
    StringEffects::IntMeterEffect(opponentStake + playerStake, *view_.rewardCoinCount, flight);
    co_await Seconds(flight + 0.5F);
    view_.trophyPanel->SetActive(true);
    onComplete();
}

}  // namespace torvik
