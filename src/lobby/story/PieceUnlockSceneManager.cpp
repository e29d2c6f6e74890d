/*
 * Fills the two labels from the current node and waits for a tap, which leads to the node's
 * default successor or, if it names none, to the lobby. The debug flag affects only log lines.
 */
#include "lobby/story/PieceUnlockSceneManager.h"

#include "core/sound/Sounds.h"
#include "lobby/story/Storytelling.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/JourneyKeys.h"
#include "support/Log.h"

namespace torvik {

void PieceUnlockSceneManager::OnStarted() {
    Initialize();
    if (view_.boolIsDebugMode) Log::Info("Initialising the PieceUnlockSceneManager scene");
}

void PieceUnlockSceneManager::Initialize() {
    const PropertyCollection node = OndrixUtils::confActCurrentActivity();
    // A missing item leaves the label untouched, while an item that is present but empty would
    // blank it.
    if (const auto heading = node.Item(JourneyKeys::strHeadingText)) view_.tmpHeading->SetText(*heading);
    if (const auto details = node.Item(JourneyKeys::strSubHeadingText)) view_.tmpDetails->SetText(*details);
    view_.btClickReciever->onClick.Subscribe(this, &PieceUnlockSceneManager::OnTapReceived);
}

void PieceUnlockSceneManager::OnTapReceived() const {
    Log::Info("<color=yellow>Clicked</color>");
    if (view_.boolIsDebugMode) Log::Info("PieceUnlockedScene Got clicked");
    OndrixUtils::PlayDefaultButtonClickSound();
    // Which node follows is read from the current activity at this moment, not remembered from the
    // start.
    story::GoToDefaultNextNode();
}

}  // namespace torvik
