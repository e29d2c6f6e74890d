/*
 * Wraps a message body for the player in a seat: the body is dumped to JSON text first, then
 * carried as a string inside the frame, beside the match id and opcode.
 */
#include "backend/live/Table.h"

#include "backend/protocol/Api.h"
#include "platform/services/GameServerTypes.h"
#include "support/Json.h"
#include "support/net/WebService.h"

namespace torvik::backend {

void Table::Send(Side side, int opCode, const Json& body) const {
    SocketPeer* const peer = seats[side].peer;
    if (peer) peer->Send(Frame::Write(Frame::kMessage, MatchMessage{matchId, opCode, DumpJson(body)}));
}

void Table::SendToBoth(int opCode, const Json& body) const {
    for (const Side side : kSides) Send(side, opCode, body);
}

}  // namespace torvik::backend
