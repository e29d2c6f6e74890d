// The bodies of a live battle's messages, which the game and the referee both read and write. Where a message
// speaks of both players, getSelf and getOpp pick by whether the asker is player 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/protocol/BattleConfig.h"
#include "support/JsonFwd.h"

namespace torvik {

// The one `endReason` that the game treats specially.
inline constexpr std::string_view kInsufficientPlayers = "insufficientPlayers";

// From the game to the server.

struct RequestState {
    bool isInitialized = false;
};
TORVIK_JSON_RECORD(RequestState);

// What the battle can do to a player's trophies, as that player's game counts them: the referee applies the
// change of the outcome it decides, so that both result screens show the same.
struct TrophyStakes {
    int trophies = 0;  // before the battle
    int onWin = 0;
    int onLoss = 0;
    int onDraw = 0;
};
TORVIK_JSON_RECORD(TrophyStakes);

struct InitAck {
    std::string matchId;
    std::optional<TrophyStakes> stakes;  // none in a friendly battle
};
TORVIK_JSON_RECORD(InitAck);

struct BattleEndAck {
    std::string matchId;
};
TORVIK_JSON_RECORD(BattleEndAck);

struct PuzzleStartAck {
    int puzzleIdx = 0;
};
TORVIK_JSON_RECORD(PuzzleStartAck);

struct MoveMessage {
    int puzzleIdx = 0;
    std::string move;
};
TORVIK_JSON_RECORD(MoveMessage);

struct BoosterUsedMsg {
    int puzzleIdx = 0;
};
TORVIK_JSON_RECORD(BoosterUsedMsg);
using HintUsedMsg = BoosterUsedMsg;
using RetryUsedMsg = BoosterUsedMsg;
using ExtraTimeUsedMsg = BoosterUsedMsg;

struct RematchRequest {
    bool accept = false;  // false withdraws a request, or turns one down
    std::string matchId;
};
TORVIK_JSON_RECORD(RematchRequest);
using RematchResponse = RematchRequest;

struct ResignMessage {
    int turnNumber = 0;
};
TORVIK_JSON_RECORD(ResignMessage);

// From the server to the game.

struct TrophyChange {
    int trophies = 0;  // before the battle
    int delta = 0;
};
TORVIK_JSON_RECORD(TrophyChange);

struct PlayerInfoMsg {
    std::string pid;
    bool isP1 = false;
    int elo = 0;
    bool isOnline = false;
    bool isKicked = false;
    std::optional<TrophyChange> trophies;  // at BATTLE_END, for a player who named stakes
};
TORVIK_JSON_RECORD(PlayerInfoMsg);

// One player's state in one puzzle.
struct PlayerPuzzlesInfo {
    enum State { IN_PROGRESS, TIMEOUT, CORRECT, WRONG, WRONG_TIMEOUT };

    float timeRemain = 0;
    int hintUsedCount = 0;
    int retryUsedCount = 0;
    int puzzleState = 0;
    std::string move;
    int score = 0;  // the time bonus included
    bool hasTimeBonus = false;

    // A wrong answer can still be retried, so it is not done.
    bool IsDone() const { return IsTimeout() || IsCorrect(); }
    bool IsTimeout() const { return puzzleState == TIMEOUT || puzzleState == WRONG_TIMEOUT; }
    bool IsCorrect() const { return puzzleState == CORRECT; }
    bool IsIncorrect() const { return puzzleState == WRONG || puzzleState == WRONG_TIMEOUT; }
    std::string stateStr() const;
    std::string getStr() const;
};
TORVIK_JSON_RECORD(PlayerPuzzlesInfo);

// The referee's timings, in seconds.
struct ConfigMessage {
    float initGraceDelay = 0;
    float initAckDelay = 0;
    float bonusTimeOnRetry = 0;
    float puzzleStartCountdownDelay = 0;
    float puzzleTimeoutDelay = 0;
    float puzzleEndOnBothCorrectDelay = 0;
    float nextPuzzleDelay = 0;
    float playerOfflineDelay = 0;
    float rematchDelay = 0;
    float extraTimeOnBooster = 0;
};
TORVIK_JSON_RECORD(ConfigMessage);

struct CurrentPuzzleInfos {
    PlayerPuzzlesInfo p1InfoPuzzle;
    PlayerPuzzlesInfo p2InfoPuzzle;

    const PlayerPuzzlesInfo& getSelf(bool isP1) const { return isP1 ? p1InfoPuzzle : p2InfoPuzzle; }
    const PlayerPuzzlesInfo& getOpp(bool isP1) const { return getSelf(!isP1); }
};

struct PastPuzzleInfos {
    std::vector<PlayerPuzzlesInfo> p1InfoPuzzles;
    std::vector<PlayerPuzzlesInfo> p2InfoPuzzles;

    const std::vector<PlayerPuzzlesInfo>& getSelfPast(bool isP1) const {
        return isP1 ? p1InfoPuzzles : p2InfoPuzzles;
    }
    const std::vector<PlayerPuzzlesInfo>& getOppPast(bool isP1) const { return getSelfPast(!isP1); }
};

struct BattleInit {
    std::string matchId;
    PlayerInfoMsg p1Player;
    PlayerInfoMsg p2Player;
    ConfigMessage config;
    BattleConfig battleConfig;
};
TORVIK_JSON_RECORD(BattleInit);

struct FriendlyInit {
    std::string matchId;
    PlayerInfoMsg p1Player;
    PlayerInfoMsg p2Player;
};
TORVIK_JSON_RECORD(FriendlyInit);

// The past puzzles are filled in only for a player who has to catch up.
struct PuzzleStart : CurrentPuzzleInfos, PastPuzzleInfos {
    std::string battleId;
    int puzzleIdx = 0;
    std::string puzzleId;
};
TORVIK_JSON_RECORD(PuzzleStart);

struct PuzzleMoveBroadcast : CurrentPuzzleInfos {
    std::string battleId;
    int puzzleIdx = 0;
    std::string pid;
    std::string move;
};
TORVIK_JSON_RECORD(PuzzleMoveBroadcast);

struct PuzzleEnd : CurrentPuzzleInfos {
    int puzzleIdx = 0;
    std::string puzzleId;
};
TORVIK_JSON_RECORD(PuzzleEnd);

struct BattleEnd : PastPuzzleInfos {
    std::string matchId;
    std::string battleId;
    std::string endReason;
    PlayerInfoMsg p1PlayerInfo;
    PlayerInfoMsg p2PlayerInfo;

    const PlayerInfoMsg& getSelf(bool isP1) const { return isP1 ? p1PlayerInfo : p2PlayerInfo; }
    const PlayerInfoMsg& getOpp(bool isP1) const { return getSelf(!isP1); }
};
TORVIK_JSON_RECORD(BattleEnd);

struct BoosterUsedBroadcast : CurrentPuzzleInfos {
    std::string pid;
    std::string battleId;
    int puzzleIdx = 0;
};
TORVIK_JSON_RECORD(BoosterUsedBroadcast);
using HintUsedBroadcast = BoosterUsedBroadcast;
using RetryUsedBroadcast = BoosterUsedBroadcast;
using ExtraTimeUsedBroadcast = BoosterUsedBroadcast;

struct RelayRematchRequest {
    std::string matchId;
    float remainTime = 0;
};
TORVIK_JSON_RECORD(RelayRematchRequest);
using RelayRematchRequestAck = RelayRematchRequest;

struct RelayRematchResponse {
    std::string prvMatchId;
    std::string newMatchId;  // empty when there is no rematch
    std::string reason;
};
TORVIK_JSON_RECORD(RelayRematchResponse);

}  // namespace torvik
