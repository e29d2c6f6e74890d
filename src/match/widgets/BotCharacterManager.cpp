/*
 * Writes a text for Idle and Thinking, leaves the last text standing for the other states, and
 * plays the text animation on every call.
 */
#include "match/widgets/BotCharacterManager.h"

#include "engine/draw/Label.h"
#include "engine/effects/Animator.h"

namespace torvik {

void BotCharacterManager::SetBotState(BotStates state) {
    if (state == BotStates::Idle) view_.tmBotStateTextMesh->SetText("The Bot is again idle...");
    if (state == BotStates::Thinking) view_.tmBotStateTextMesh->SetText("The Bot is thinking");
    view_.anAnimator->Play(kTextAnimation);
}

}  // namespace torvik
