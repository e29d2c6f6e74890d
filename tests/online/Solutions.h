// The winning move of each mate in one that the server can deal.
#pragma once

#include <fstream>
#include <map>

#include "backend/protocol/BattleConfig.h"
#include "support/Json.h"
#include "support/Paths.h"
#include "support/Text.h"

namespace torvik {

inline std::string WinningMoveOf(const std::string& puzzleId) {
    static const auto moves = [] {
        std::map<std::string, std::string> byId;
        std::ifstream file(ProjectFolder() / "content/server/puzzles.json");
        for (const PuzzleConfig& puzzle : Json::parse(file).get<std::vector<PuzzleConfig>>()) {
            byId[puzzle.puzzleId] = text::Split(puzzle.winMoves, ',').front();
        }
        return byId;
    }();
    return moves.at(puzzleId);
}

}  // namespace torvik
