// The hands and tips that lead a newcomer through the lobby, the first battles and their results.
#pragma once

#include "engine/scene/Node.h"

namespace torvik {
class FTUEFunction;
class LobbyFTUEHelper;
class TorvikMatchManager;
}  // namespace torvik

namespace torvik::scenes {

// `slot` is an empty place in the lobby's column, which opens for the tip.
LobbyFTUEHelper& AddLobbyGuide(Node& slot, Node& play);
// After the board and its puzzle banner are built.
void AddBattleGuides(Node& root, Node& board, TorvikMatchManager& match);
// `gap` is the room that the first results leave free.
FTUEFunction& AddResultGuide(Node& gap, Node& continueButton);

}  // namespace torvik::scenes
