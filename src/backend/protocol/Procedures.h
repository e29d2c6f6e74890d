// The game server's remote procedures: their names, payloads and replies.
#pragma once

#include <string>

#include "support/JsonFwd.h"

namespace torvik {

namespace Procedure {
inline constexpr const char* kUpdateMetadata = "update_metadata";  // takes a SelfMetaData
inline constexpr const char* kChangeUsername = "change_username";
inline constexpr const char* kFetchNewBattleConfig =
    "fetch_new_battle_config";  // replies with a BattleConfig
inline constexpr const char* kRequestFriendly = "request_friendly";
inline constexpr const char* kGetTournamentReward = "get_tournament_reward";
}  // namespace Procedure

struct ChangeUsernamePayload {
    std::string username;
};
TORVIK_JSON_RECORD(ChangeUsernamePayload);

struct GenericRpcResponse {
    bool success = false;
};
TORVIK_JSON_RECORD(GenericRpcResponse);

struct RequestBattleConfig {
    int elo = 0;
};
TORVIK_JSON_RECORD(RequestBattleConfig);

struct FriendlyRequestPayload {
    std::string level;  // "EASY", "MEDIUM" or "HARD"
    int elo = 0;
};
TORVIK_JSON_RECORD(FriendlyRequestPayload);

struct FriendlyResponsePayload {
    std::string matchId;
    std::string level;
};
TORVIK_JSON_RECORD(FriendlyResponsePayload);

struct LeaderBoardRewardMetaData {
    int coins = 0;  // 0 when nothing is due
};
TORVIK_JSON_RECORD(LeaderBoardRewardMetaData);

}  // namespace torvik
