// The statistics of one battle. The match fills them in as it goes; the last result, the history and the
// solutions review then share that one object. Their JSON is part of the stored history.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/JsonFwd.h"

namespace torvik {
namespace MatchData {

// The default record stands for a puzzle that was never played.
struct PerPuzzleStatsData {
    bool isSelfCorrect = false;
    bool isOppCorrect = false;
    // The player's move in `fen`; absent or empty when there was none.
    std::optional<std::string> playerMove;
    // A move that wins from there.
    std::optional<std::string> correctMove;
    // The start position, or the later one in which the player went astray.
    std::optional<std::string> fen;
    // From `fen` on, with the board's replies between: the moves that the player made, and a way to win whose
    // first move is `correctMove`. Older records have neither.
    std::optional<std::vector<std::string>> playerLine;
    std::optional<std::vector<std::string>> correctLine;

    bool operator==(const PerPuzzleStatsData&) const = default;
};
TORVIK_JSON_RECORD(PerPuzzleStatsData);

}  // namespace MatchData

using MatchData::PerPuzzleStatsData;

struct PlayerPuzzlesInfo;
struct PuzzleConfig;

struct MatchStatsData {
    enum class Outcome { PLAYER_WON, PLAYER_LOST, DRAW, DNF };

    // The score of a live opponent who was removed from the battle.
    static constexpr int kDidNotFinish = -111;

    void ResetOnNewBattle(int puzzlesCount);
    void OnPuzzleEnd(int puzzleIdx, PerPuzzleStatsData stats);
    // Rebuilds all records from the referee's account of a live battle on `puzzles`.
    void FillPerPuzzleDataForPvP(const std::vector<PlayerPuzzlesInfo>& selfInfo,
                                 const std::vector<PlayerPuzzlesInfo>& oppInfo,
                                 const std::vector<PuzzleConfig>& puzzles);

    int TotalCorrect() const;
    int TotalPuzzles() const { return static_cast<int>(perPuzzleStats.size()); }

    int PlayerScore = 0;
    int OpponentScore = 0;
    Outcome MatchOutcome = Outcome::DRAW;
    int trophyDelta = 0;
    // From 0: the battles finished before this one.
    int battleNumber = 0;
    std::vector<PerPuzzleStatsData> perPuzzleStats;
};
TORVIK_JSON_RECORD(MatchStatsData);

// One entry of a winning list at random, trimmed; empty when the list is.
std::string PickWinningMove(const std::vector<std::string>& winningMoves);

}  // namespace torvik
