// A battle as the game server deals it: its puzzles, and what each is worth.
#pragma once

#include <string>
#include <vector>

#include "support/JsonFwd.h"

namespace torvik {

struct PuzzleConfig {
    std::string puzzleId;
    std::string nodeType;
    std::string strMode;  // "MateIn1", "MateIn2", "MateIn3" or "CoinPickup"
    std::string defaultNextNode;
    std::string strBotMove;
    std::string strStartFen;
    std::string elo;
    int intMoves = 0;
    std::string strBot;
    std::string objText;
    // Comma-separated moves.
    std::string legalMoves;
    std::string winMoves;
    std::string aiMoves;
};
TORVIK_JSON_RECORD(PuzzleConfig);

// Every list is indexed by the puzzle's position.
struct BattleConfig {
    std::string battleId;
    std::vector<float> multipliers;
    std::vector<int> baseScore;
    std::vector<int> timeBonusScore;
    std::vector<float> botCorrectAnsProb;
    std::vector<float> botUsingHintProb;
    std::vector<float> botUsingRetryProb;
    std::vector<float> timeLimits;  // seconds
    std::vector<PuzzleConfig> puzzles;
};
TORVIK_JSON_RECORD(BattleConfig);

}  // namespace torvik
