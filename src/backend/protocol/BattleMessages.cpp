/*
 * Lists the JSON fields of the battle messages and puts a player's puzzle state into words. The
 * records nest: BattleInit, for one, carries player, timing and battle records, each with a field
 * list of its own. Records that inherit player states name the inherited fields beside their own.
 */
#include "backend/protocol/BattleMessages.h"

#include <fmt/format.h>

#include "support/Json.h"

namespace torvik {

std::string PlayerPuzzlesInfo::stateStr() const {
    switch (puzzleState) {
        case IN_PROGRESS: return "IN_PROGRESS";
        case TIMEOUT: return "TIMEOUT";
        case CORRECT: return "CORRECT";
        case WRONG: return "WRONG";
        case WRONG_TIMEOUT: return "WRONG_TIMEOUT";
        // puzzleState is a plain int, so it can hold a number outside the enum.
        default: return "UNKNOWN";
    }
}

// One hint and no retry on a wrong answer gives "WRONG :: h=1 :: r=0".
std::string PlayerPuzzlesInfo::getStr() const {
    return fmt::format("{} :: h={} :: r={}", stateStr(), hintUsedCount, retryUsedCount);
}

TORVIK_JSON_FIELDS(RequestState, isInitialized);
TORVIK_JSON_FIELDS(TrophyStakes, trophies, onWin, onLoss, onDraw);
TORVIK_JSON_FIELDS(InitAck, matchId, stakes);
TORVIK_JSON_FIELDS(BattleEndAck, matchId);
TORVIK_JSON_FIELDS(PuzzleStartAck, puzzleIdx);
TORVIK_JSON_FIELDS(MoveMessage, puzzleIdx, move);
// Hints, retries and extra time share this record through aliases, so a field added here reaches
// all three.
TORVIK_JSON_FIELDS(BoosterUsedMsg, puzzleIdx);
TORVIK_JSON_FIELDS(RematchRequest, accept, matchId);
TORVIK_JSON_FIELDS(ResignMessage, turnNumber);
TORVIK_JSON_FIELDS(TrophyChange, trophies, delta);
TORVIK_JSON_FIELDS(PlayerInfoMsg, pid, isP1, elo, isOnline, isKicked, trophies);
// The state is an int field, so both ends must number the enum alike; a new state in the middle
// would shift those after it.
TORVIK_JSON_FIELDS(PlayerPuzzlesInfo, timeRemain, hintUsedCount, retryUsedCount, puzzleState, move, score,
                   hasTimeBonus);
TORVIK_JSON_FIELDS(ConfigMessage, initGraceDelay, initAckDelay, bonusTimeOnRetry, puzzleStartCountdownDelay,
                   puzzleTimeoutDelay, puzzleEndOnBothCorrectDelay, nextPuzzleDelay, playerOfflineDelay,
                   rematchDelay, extraTimeOnBooster);
TORVIK_JSON_FIELDS(BattleInit, matchId, p1Player, p2Player, config, battleConfig);
TORVIK_JSON_FIELDS(FriendlyInit, matchId, p1Player, p2Player);
TORVIK_JSON_FIELDS(PuzzleStart, battleId, puzzleIdx, puzzleId, p1InfoPuzzle, p2InfoPuzzle, p1InfoPuzzles,
                   p2InfoPuzzles);
TORVIK_JSON_FIELDS(PuzzleMoveBroadcast, battleId, puzzleIdx, pid, move, p1InfoPuzzle, p2InfoPuzzle);
TORVIK_JSON_FIELDS(PuzzleEnd, puzzleIdx, puzzleId, p1InfoPuzzle, p2InfoPuzzle);
TORVIK_JSON_FIELDS(BattleEnd, matchId, battleId, endReason, p1PlayerInfo, p2PlayerInfo, p1InfoPuzzles,
                   p2InfoPuzzles);
TORVIK_JSON_FIELDS(BoosterUsedBroadcast, pid, battleId, puzzleIdx, p1InfoPuzzle, p2InfoPuzzle);
TORVIK_JSON_FIELDS(RelayRematchRequest, matchId, remainTime);
TORVIK_JSON_FIELDS(RelayRematchResponse, prvMatchId, newMatchId, reason);

}  // namespace torvik
