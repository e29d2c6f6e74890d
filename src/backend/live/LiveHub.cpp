/*
 * Ties sockets to players and players to matches, and runs the matches when they fall due. An
 * incoming frame passes the limits in IsAcceptable, then goes to the player's match or is answered
 * under its call number. Joining, leaving, messages and lost connections also put the match into
 * due_, from which Tick takes those whose time has come. Matches are erased only by TickMatch and
 * OpenRoom; until then FindMatch treats a closed one as absent.
 */
#include "backend/live/LiveHub.h"

#include "backend/Chance.h"
#include "backend/Refusal.h"
#include "backend/protocol/Api.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/net/WebService.h"

namespace torvik::backend {
namespace {

using namespace std::chrono_literals;

// Ten frames a second for good, or a burst of a hundred.
constexpr auto kFramePrice = 100ms;
constexpr auto kFrameCredit = 10s;

int PuzzleRatingOf(const std::string& level) {
    if (level == "EASY") return 750;
    if (level == "MEDIUM") return 1400;
    Require(level == "HARD", HttpStatus::kBadRequest, "There is no such level");
    return 2000;
}

}  // namespace

void LiveHub::Connect(SocketPeer& peer, const std::string& userId, UtcTime sessionEnd) {
    // Most likely a connection whose end has not been noticed yet.
    if (const auto old = connectionOfUser_.find(userId); old != connectionOfUser_.end()) Expel(*old->second);
    // The old connection has to be gone by now: Disconnect erases by user id and would take the
    // new entry with it. The pointer stays valid until Disconnect extracts the connection.
    connectionOfUser_[userId] =
        &connections_.emplace(&peer, Connection{peer, userId, sessionEnd}).first->second;
}

void LiveHub::Disconnect(const SocketPeer& peer) {
    // Taken out first, so that a second call for the same peer, such as one that follows Expel,
    // finds nothing and returns. The extracted node keeps the connection alive until the end of
    // this method.
    const auto entry = connections_.extract(&peer);
    if (!entry) return;
    const Connection& connection = entry.mapped();
    connectionOfUser_.erase(connection.userId);
    matchmaker_.RemoveUser(connection.userId);
    if (Match* match = FindMatch(connection.matchId)) {
        match->Disconnect(connection.userId, clock_.Now());
        Wake(connection.matchId);
    }
}

// The connection no longer exists after this, so a caller must not touch it again.
void LiveHub::Expel(Connection& connection) {
    connection.peer.Close();
    Disconnect(connection.peer);
}

void LiveHub::Receive(const SocketPeer& peer, std::string_view text) {
    const auto found = connections_.find(&peer);
    if (found == connections_.end()) return;
    Connection& connection = found->second;
    if (!IsAcceptable(connection, text)) return Expel(connection);
    // A refused call is answered inside Dispatch and the player stays connected. What gets this
    // far, such as text that is not JSON or an unknown type, costs the connection.
    try {
        Dispatch(connection, ParseJson(text));
    } catch (const std::exception&) {
        Expel(connection);
    }
}

// Each frame moves paidUntil 100 ms ahead, starting from now at the earliest. A hundred frames at
// one instant bring it to now + 10 s, which still passes; the next brings it to 10.1 s and fails.
// A second of silence then earns ten more frames.
bool LiveHub::IsAcceptable(Connection& connection, std::string_view text) {
    const UtcTime now = clock_.Now();
    // The upper bound forgives a clock that was set back.
    connection.paidUntil = std::clamp(connection.paidUntil, now, now + kFrameCredit) + kFramePrice;
    return text.size() <= kMaxRequestBytes && connection.paidUntil <= now + kFrameCredit &&
           now < connection.sessionEnd;
}

void LiveHub::Dispatch(Connection& connection, const Json& frame) {
    const auto type = frame.at("type").get<std::string>();
    if (type == Frame::kMessage) {
        const auto message = frame.at("data").get<MatchMessage>();
        // A message for a match other than the one the player has joined is dropped without a
        // reply, since messages carry no call to answer.
        Match* match = message.matchId == connection.matchId ? FindMatch(message.matchId) : nullptr;
        if (match) {
            match->Receive(connection.userId, message, clock_.Now());
            Wake(message.matchId);
        }
        return;
    }

    int call = 0;
    ReadMember(frame, "call", call);
    try {
        connection.peer.Send(Frame::Write(Frame::kAnswer, Answer(connection, type, frame.at("data")), call));
    } catch (const Refusal& refusal) {
        const Json reason{{"status", refusal.Status()}, {"message", refusal.what()}};
        connection.peer.Send(Frame::Write(Frame::kRefusal, reason, call));
    }
}

Json LiveHub::Answer(Connection& connection, const std::string& type, const Json& data) {
    if (type == Frame::kAddTicket) return AddTicket(connection, data.get<MatchmakerRequest>());
    if (type == Frame::kJoin) return Join(connection, data.get<std::string>());
    if (type == Frame::kRemoveTicket) {
        matchmaker_.Remove(connection.userId, data.get<std::string>());
    } else if (type == Frame::kLeave) {
        // Leaving a match the player is not in changes nothing but is still confirmed.
        if (data.get<std::string>() == connection.matchId) Leave(connection);
    } else if (type != Frame::kStatus) {  // nobody follows another's status, so it is only confirmed
        throw std::invalid_argument("Unknown type of frame");
    }
    // The null is the confirmation for calls that have nothing to return.
    return nullptr;
}

std::string LiveHub::AddTicket(Connection& connection, const MatchmakerRequest& request) {
    // Built before Leave, so that a query that makes this throw does not cost the player the
    // current match.
    const Ticket ticket{chance_.Hex(8), connection.userId, TicketQuery(request.query), request.properties};
    Leave(connection);
    const std::optional<Ticket> opponent = matchmaker_.Add(ticket);
    if (!opponent) return ticket.id;

    // The puzzles are set around the mean, so players of 1200 and 1500 meet at 1350.
    const std::string matchId = OpenMatch({.userIds = {opponent->userId, ticket.userId},
                                           .ratings = {opponent->Rating(), ticket.Rating()},
                                           .puzzleRating = (opponent->Rating() + ticket.Rating()) / 2});
    for (const Ticket* paired : {&*opponent, &ticket}) {
        // at() relies on each waiting ticket belonging to a connected player, which holds because
        // Disconnect removes the user's tickets. The caller gets this frame before the answer with
        // the ticket's id, which Dispatch sends only after the return.
        connectionOfUser_.at(paired->userId)
            ->peer.Send(Frame::Write(Frame::kMatched, MatchmakerMatched{paired->id, matchId}));
    }
    return ticket.id;
}

JoinedMatch LiveHub::Join(Connection& connection, const std::string& matchId) {
    Match* match = FindMatch(matchId);
    Require(match != nullptr, HttpStatus::kNotFound, "There is no such match");
    Require(match->Admits(connection.userId), HttpStatus::kForbidden,
            "The match has no seat for this player");
    // Joining the same match again must not give up the seat first. The pointer found above stays
    // valid, because Leave erases no match.
    if (connection.matchId != matchId) Leave(connection);
    matchmaker_.RemoveUser(connection.userId);
    connection.matchId = matchId;
    Wake(matchId);
    return match->Join(connection.userId, connection.peer, clock_.Now());
}

// The id is cleared even when the match is already closed. An empty id finds no match, so calling
// this for a player without one does nothing.
void LiveHub::Leave(Connection& connection) {
    const std::string matchId = std::exchange(connection.matchId, {});
    if (Match* match = FindMatch(matchId)) {
        match->Leave(connection.userId, clock_.Now());
        Wake(matchId);
    }
}

std::string LiveHub::OpenRoom(const std::string& userId, const FriendlyRequestPayload& request) {
    const MatchTerms terms{.userIds = {userId, ""},
                           .ratings = {request.elo, 0},
                           .puzzleRating = PuzzleRatingOf(request.level),
                           .isFriendly = true};
    std::vector<std::string>& rooms = roomsOfUser_[userId];
    // Drops the ids of closed rooms and erases a room that still waits, so that the new one
    // replaces it. The rooms left over count towards the limit.
    std::erase_if(rooms, [&](const std::string& id) {
        const auto room = matches_.find(id);
        if (room == matches_.end() || room->second.IsClosed()) return true;
        if (!room->second.IsWaitingRoomOf(userId)) return false;
        matches_.erase(room);
        return true;
    });
    Require(rooms.size() < kRoomsPerUser, HttpStatus::kTooManyRequests,
            "This player has three friendly rooms open already. Finish a battle, or wait for one to close.");
    return rooms.emplace_back(OpenMatch(terms));
}

// The match receives this method as a callback and can open further matches with it. The callback
// holds this, so the hub must stay at its address while matches exist.
std::string LiveHub::OpenMatch(const MatchTerms& terms) {
    std::string id = chance_.Hex(8);
    const UtcTime now = clock_.Now();
    const Match& match =
        matches_.try_emplace(id, id, terms, dealer_, std::bind_front(&LiveHub::OpenMatch, this), now)
            .first->second;
    due_.push({match.NextDue(now), id});
    return id;
}

// Only adds an entry for the next Tick and leaves earlier ones in the queue, so one match can be
// listed several times.
void LiveHub::Wake(const std::string& matchId) {
    due_.push({clock_.Now(), matchId});
}

Match* LiveHub::FindMatch(const std::string& id) {
    const auto found = matches_.find(id);
    return found == matches_.end() || found->second.IsClosed() ? nullptr : &found->second;
}

void LiveHub::Tick() {
    const UtcTime now = clock_.Now();
    // Taken out first: a battle falls due again at once, which is the next tick.
    std::vector<std::string> due;
    while (!due_.empty() && due_.top().at <= now) {
        due.push_back(due_.top().matchId);
        due_.pop();
    }
    // Several wakes and a planned time may name the same match; after sorting, unique leaves one
    // tick for each.
    std::ranges::sort(due);
    const auto repeated = std::ranges::unique(due);
    due.erase(repeated.begin(), repeated.end());
    for (const std::string& id : due) TickMatch(id, now);
}

void LiveHub::TickMatch(const std::string& id, UtcTime now) {
    const auto found = matches_.find(id);
    // An entry can outlive its match, for instance when OpenRoom has replaced a waiting room.
    if (found == matches_.end()) return;
    Match& match = found->second;
    // A fault in one match is logged and ends there, so the other due matches still get their
    // tick.
    try {
        if (!match.IsClosed()) match.Tick(now);
    } catch (const std::exception& error) {
        Log::Error(std::string("Backend :: a match had to be called off: ") + error.what());
        match.CallOff();
    }
    if (match.IsClosed()) {
        matches_.erase(found);
    } else {
        // Queued again after each tick, since Tick has removed the entry and the match would
        // otherwise run only when woken.
        due_.push({match.NextDue(now), id});
    }
}

}  // namespace torvik::backend
