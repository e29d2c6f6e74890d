// The match plays journey nodes. These turn a battle that the server has put together into such nodes.
#pragma once

#include <string_view>

#include "backend/protocol/BattleConfig.h"
#include "match/journey/script/PropertyCollection.h"

namespace torvik {

// It has puzzles that the board can start, and a score and a time limit for each.
bool IsPlayable(const BattleConfig& config);
// The nodes of a game-server battle become this battle's, leading back to the node being executed.
void FillJourneyNodesForNakamaGames(const BattleConfig& config);

// Every outcome leads to `nextNode`.
PropertyCollection BattleNodeOf(const BattleConfig& config, std::string_view nextNode);
PropertyCollection PuzzleNodeOf(const PuzzleConfig& puzzle);

}  // namespace torvik
