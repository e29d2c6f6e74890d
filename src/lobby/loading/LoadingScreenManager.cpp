/*
 * Moves two waiting screens in answer to events. The curtain is prepared out of sight when its
 * component starts and shown on SCREEN_TRANSITION, while the splash loop gives way to the strength
 * question and returns when that is settled.
 */
#include "lobby/loading/LoadingScreenManager.h"

#include <array>

#include "core/Constants.h"
#include "core/EventsModel.h"
#include "core/util/GeneralExtensions.h"
#include "engine/draw/Label.h"
#include "engine/effects/Animator.h"
#include "engine/scene/Scenes.h"
#include "match/journey/JourneyProgress.h"

namespace torvik {
namespace {

// The element type and the count are deduced, so a line can be added or removed without changing a
// size.
constexpr std::array arrStrFunnyTagLines{
    "This is just a tribute...",
    "We promise: This is definitely not Chess",
    "What is Chess even? ",
    "Nope. Not Chess.",
    "Chess? What is that? ",
    "Not Chess is not Chess.",
    "Did I mention this is not Chess?",
    "Extremely not Chess.",
    "Somehow this is not Chess.",
    "What if it is Chess?",
    "Chess is great! This isn't it.",
    "Woot!",
    "Emphasis on the 'NOT'.",
    "Still not Chess.",
};

}  // namespace

void LoadingScreenManager::OnStarted() {
    view_.anAnimator->Play(kIdleState);
    view_.caMainCanvas->SetActive(false);
    // Chosen once per start, while the canvas is still hidden, so the text does not change as the
    // curtain falls.
    view_.tmpTagLine->SetText(GenericUtils::GetRandomElement(arrStrFunnyTagLines));
    EventsModel::SCREEN_TRANSITION.Subscribe(this, &LoadingScreenManager::OnScreenTransitionRequested);
}

void LoadingScreenManager::OnScreenTransitionRequested() {
    // The journey announces the lobby even when it is already on screen, and then no load lifts the curtain.
    if (Scenes::ActiveName() == SceneNameConstants::lobby &&
        OndrixUtils::Journey().confRealNextNode == OndrixUtils::Journey().lobbyNode)
        return;
    view_.caMainCanvas->SetActive(true);
    view_.anAnimator->Play(kIntroState);
}

void LoadingLooperView::OnCreated() {
    GetNode().SetActive(true);
    // Both subscriptions have to keep working while the node is inactive, because OnExpertiseReady
    // is what switches it on again. When the question is skipped, that handler merely activates a
    // node that is already active.
    EventsModel::EXPERTISE_SHOWING.Subscribe(this, &LoadingLooperView::OnExpertiseShowing);
    EventsModel::PLAYER_EXPERTISE_READY.Subscribe(this, &LoadingLooperView::OnExpertiseReady);
}

}  // namespace torvik
