// The kinds of message in a live battle. Their bodies are in BattleMessages.h.
#pragma once

namespace torvik::OpCode {

// To the server.
inline constexpr int REQUEST_STATE = 10;
inline constexpr int HEARTBEAT_FE = 11;
inline constexpr int INIT_ACK = 200;
inline constexpr int PUZZLE_START_ACK = 210;
inline constexpr int MOVE = 211;
inline constexpr int BATTLE_END_ACK = 240;
inline constexpr int RESIGN = 240;  // reserved: no client sends it
inline constexpr int REMATCH_REQUEST = 241;
inline constexpr int REMATCH_RESPONSE = 242;
inline constexpr int HINT_USED = 250;
inline constexpr int RETRY_USED = 251;
inline constexpr int EXTRA_TIME_USED = 252;

// To the client.
inline constexpr int PLAYER_ONLINE_CHANGE = 20;
inline constexpr int MATCH_ERROR = 40;
inline constexpr int FRIENDLY_INIT = 51;
inline constexpr int INIT = 100;
inline constexpr int PUZZLE_START = 110;
inline constexpr int MOVE_ACK = 111;
inline constexpr int MOVE_BROADCAST = 112;
inline constexpr int PUZZLE_END = 139;
inline constexpr int BATTLE_END = 140;
inline constexpr int RELAY_REMATCH_REQUEST = 141;
inline constexpr int RELAY_REMATCH_RESPONSE = 142;
inline constexpr int REMATCH_REQUEST_ACK = 143;
inline constexpr int HINT_BROADCAST = 150;
inline constexpr int RETRY_BROADCAST = 151;
inline constexpr int EXTRA_TIME_BROADCAST = 152;

}  // namespace torvik::OpCode
