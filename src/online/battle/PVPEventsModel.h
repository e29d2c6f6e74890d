// The event bus of a live battle: what the game sends to the referee, and the referee's messages once they
// have passed their checks. The records are in backend/protocol/BattleMessages.h.
#pragma once

#include <string>

#include "engine/base/BusEvent.h"

namespace torvik {

struct BattleEnd;
struct BattleInit;
struct PlayerInfoMsg;
struct PuzzleEnd;
struct PuzzleStart;
struct RelayRematchRequest;
struct RelayRematchResponse;

namespace PVP::Events::PVPEventsModel {

// The opcode and the body.
inline constexpr BusEvent<int, const std::string&> SEND_MESSAGE;
inline constexpr BusEvent<const std::string&> ON_SELF_MOVE_MADE;

inline constexpr BusEvent<> OnOpponentFound;
inline constexpr BusEvent<const BattleInit&> ON_BATTLE_INIT;
// True when the start repeats the current puzzle.
inline constexpr BusEvent<const PuzzleStart&, bool> ON_PUZZLE_START;
inline constexpr BusEvent<const PuzzleEnd&> ON_PUZZLE_END;
inline constexpr BusEvent<const BattleEnd&> ON_BATTLE_END;
// The battle is given up between its INIT and its end, while what it held is still in place: the server went
// silent or out of reach, or could not be joined again.
inline constexpr BusEvent<> ON_BATTLE_ABANDONED;
inline constexpr BusEvent<const PlayerInfoMsg&> ON_OPP_ONLINE_STATE_CHANGE;
// The player's seconds, then the opponent's.
inline constexpr BusEvent<float, float> SYNC_REMAIN_TIME;

inline constexpr BusEvent<const RelayRematchRequest&> ON_REMATCH_REQUEST_RECEIVED;
inline constexpr BusEvent<const RelayRematchRequest&> ON_REMATCH_REQUEST_ACK_RECEIVED;
inline constexpr BusEvent<const RelayRematchResponse&> ON_REMATCH_RESPONSE_RECEIVED;

}  // namespace PVP::Events::PVPEventsModel

namespace PVPEventsModel = PVP::Events::PVPEventsModel;

}  // namespace torvik
