// Many more candidates than are needed, from which puzzles are drawn by mode and rating. A draw favours tidy
// positions and the pieces and patterns drawn least so far, and no two puzzles come from one game.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "backend/protocol/BattleConfig.h"
#include "tools/puzzles/MateLine.h"

namespace torvik::puzzles {

enum class Mode { Coins, MateIn1, MateIn2, MateIn3 };

struct Candidate {
    Mode mode;
    int rating;
    // The game or throw of the dice that it came from.
    int source;
    // What counts against it in any draw.
    int flaws;
    // What it has in common with others, each with how much a repeat of that counts against it.
    std::vector<std::pair<std::string, int>> traits;
    // A mate whose every reply only throws a piece in the way. They are held to a share of their mode.
    bool isBlockChain = false;
    std::variant<MateLine, PuzzleConfig> puzzle;
};

class Pool {
public:
    // The result does not depend on the number of threads.
    Pool(std::uint32_t seed, int games, int threads);

    // A puzzle that has passed its audit, rated as near as the pool allows. Throws when the mode has run out.
    PuzzleConfig Draw(Mode mode, int rating, int largestBoard = 12);

private:
    int Drawback(const Candidate& candidate, int rating) const;

    std::map<Mode, std::vector<Candidate>> candidates_;
    std::map<std::pair<Mode, std::string>, int> traitsDrawn_;
    std::set<int> sourcesDrawn_;
    std::map<Mode, int> drawn_;
    std::map<Mode, int> chainsDrawn_;
    std::set<std::string> positionsDrawn_;
};

}  // namespace torvik::puzzles
