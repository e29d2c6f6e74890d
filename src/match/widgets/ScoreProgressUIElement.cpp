/*
 * Counts a score label from its present number to a new one, with particles and a sound for as
 * long as the count runs. SetScore clears what the last call left running, then either writes the
 * score at once or starts a tween for the number and a routine for the effects, both on the same
 * delay and duration. intCurrentScore_ follows the number on screen, so a count cut short goes on
 * from where it stood.
 */
#include "match/widgets/ScoreProgressUIElement.h"

#include <fmt/format.h>

#include "core/sound/Sounds.h"
#include "engine/draw/Label.h"
#include "engine/effects/Particles.h"
#include "engine/tween/Tween.h"
#include "support/Log.h"

namespace torvik {

void ScoreProgressUIElement::SetScore(int newScore, float duration, float offsetDelay) {
    Log::Info(fmt::format(
        "ScoreProgressUIElement :: SetScore :: newScore = {}, floatAnimationDuration = {}, isPlayer = {}",
        newScore, duration, view_.isPlayer));
    StopRoutines();
    tween::Kill(*this);
    // A stopped routine does not reach its own StopEffects, so sparks and sound are ended here.
    StopEffects();
    if (duration > 0 && newScore != intCurrentScore_) {
        MeterTo(newScore, duration, offsetDelay);
        Run(WaitAndDisableTheParticleSystem(duration, offsetDelay));
    } else {
        Show(newScore);
    }
}

void ScoreProgressUIElement::MeterTo(int newScore, float duration, float offsetDelay) {
    tween::Int(*this, intCurrentScore_, newScore, duration, {this, &ScoreProgressUIElement::Show})
        .SetDelay(offsetDelay);
}

Task<> ScoreProgressUIElement::WaitAndDisableTheParticleSystem(float duration, float offsetDelay) {
    co_await Seconds(offsetDelay);
    view_.goFireParticleSystem->Play();
    OndrixUtils::PlaySoundFX(Sound());
    co_await Seconds(duration);
    StopEffects();
    Log::Info(fmt::format("ScoreProgressUIElement :: Particle done :: isPlayer = {}", view_.isPlayer));
}

void ScoreProgressUIElement::Show(int score) {
    intCurrentScore_ = score;
    view_.txtProgressBarText->SetText(std::to_string(score));
}

void ScoreProgressUIElement::StopEffects() {
    view_.goFireParticleSystem->Stop();
    OndrixUtils::StopSoundFX(Sound());
}

}  // namespace torvik
