// One side's banner in the matchmaking scene, and what fills the opponent's until they are found.
#pragma once

#include "lobby/matchmaking/MMProfileHelper.h"
#include "lobby/progression/widgets/Badge.h"

namespace torvik::scenes {

enum class Side { Player, Opponent };

struct VersusCard {
    Node& node;
    MMProfileHelper& helper;
    Badge& badge;
    Node& stakeCoin;
    GameText& stakeText;
};
VersusCard AddVersusCard(Node& parent, Side side);

struct SearchPanel {
    Node& node;
    GameText& countdown;
};
// Faces flicker past while the seconds count down.
SearchPanel AddSearchPanel(Node& opponentCard);
// An empty seat, for an opponent who has been invited.
Node& AddWaitingPanel(Node& opponentCard);

}  // namespace torvik::scenes
