/*
 * Names the fields of a puzzle and a battle for JSON, so a field added to either struct must be
 * listed here too.
 */
#include "backend/protocol/BattleConfig.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(PuzzleConfig, puzzleId, nodeType, strMode, defaultNextNode, strBotMove, strStartFen, elo,
                   intMoves, strBot, objText, legalMoves, winMoves, aiMoves);
TORVIK_JSON_FIELDS(BattleConfig, battleId, multipliers, baseScore, timeBonusScore, botCorrectAnsProb,
                   botUsingHintProb, botUsingRetryProb, timeLimits, puzzles);

}  // namespace torvik
