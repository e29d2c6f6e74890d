// The scenes that tell the journey's story. Only the conversation lies on the player's road.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

void BuildConversationScene(Node& root);

void BuildIntroScene(Node& root);
void BuildPieceUnlockScene(Node& root);
void BuildJourneyPopupScene(Node& root);
void BuildLevelSelectScene(Node& root);

}  // namespace torvik::scenes
