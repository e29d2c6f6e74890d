// The two seats of a match, and the way to speak to whoever sits in them.
#pragma once

#include <array>
#include <string>

#include "backend/protocol/BattleMessages.h"
#include "support/Clock.h"
#include "support/JsonFwd.h"

namespace torvik {
class SocketPeer;
}

namespace torvik::backend {

// 0 for player 1, 1 for player 2.
using Side = std::size_t;
inline constexpr std::array<Side, 2> kSides{0, 1};

inline Side Other(Side side) {
    return 1 - side;
}

struct Seat {
    PlayerInfoMsg player;        // its pid is empty while a friend's seat is free
    SocketPeer* peer = nullptr;  // while the player is in the match
    UtcTime lastHeard{};
};

struct Table {
    std::string matchId;
    std::array<Seat, 2> seats;

    // A player who is not in the match misses the message.
    void Send(Side side, int opCode, const Json& body) const;
    void SendToBoth(int opCode, const Json& body) const;
};

}  // namespace torvik::backend
