/*
 * Waits for a tap on the child button and, if a target node has been set, announces the transition
 * and moves there after a pause. confActActivityNode is public and must be filled from outside
 * before the tap.
 */
#include "lobby/story/PuzzleLevelButtonManager.h"

#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/sound/Sounds.h"
#include "engine/input/Button.h"
#include "match/journey/JourneyProgress.h"
#include "support/Log.h"

namespace torvik::Ondrix {

void PuzzleLevelButtonManager::OnStarted() {
    GetNode().Find("Button")->Get<Button>()->onClick.Subscribe(this,
                                                               &PuzzleLevelButtonManager::OnButtonClicked);
}

Task<> PuzzleLevelButtonManager::OnButtonClicked() const {
    OndrixUtils::PlayDefaultButtonClickSound();
    // Tested before the transition is raised, so an unset target leaves the player on the present
    // screen with only an error logged.
    if (!confActActivityNode) {
        co_return Logger::PrintError(
            "ERROR: Player has tapped on the Level Button to start a puzzle level but the target activity "
            "NodeID has not been set. Its -1. Aborting. ");
    }
    EventsModel::SCREEN_TRANSITION.Raise("");
    Log::Info("<color=green>Player has chosen a level to play: confActActivityNode is " +
              confActActivityNode.NodeName());
    // The pause gives the transition time to play before the node changes.
    co_await Seconds(6 * OndrixUtils::floatPieceMoveAnimationDelay);
    OndrixUtils::GoToNode(confActActivityNode);
}

}  // namespace torvik::Ondrix
