// The realtime side of the backend: the signed-in sockets, the matchmaker and the matches. A user has one
// socket and is in one match at a time. A socket that sends too much, too fast or nonsense is closed.
// A tick costs what falls due rather than what exists: a room that waits for a friend is looked at when the
// friend comes or when it expires.
#pragma once

#include <map>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backend/live/Match.h"
#include "backend/live/Matchmaker.h"
#include "backend/protocol/Procedures.h"

namespace torvik::backend {

class Chance;

class LiveHub {
public:
    LiveHub(BattleDealer& dealer, Chance& chance, const Clock& clock)
        : dealer_(dealer), chance_(chance), clock_(clock) {}

    void Connect(SocketPeer& peer, const std::string& userId, UtcTime sessionEnd);
    void Receive(const SocketPeer& peer, std::string_view text);
    void Disconnect(const SocketPeer& peer);
    void Tick();

    // A user holds this many friendly rooms at most, from the wait for a friend to the end of the battle.
    static constexpr std::size_t kRoomsPerUser = 3;

    // In place of the user's last room, if that is still waiting. Gives the match id. Refused beyond
    // kRoomsPerUser.
    std::string OpenRoom(const std::string& userId, const FriendlyRequestPayload& request);
    std::size_t MatchCount() const { return matches_.size(); }

private:
    struct Connection {
        SocketPeer& peer;
        std::string userId;
        UtcTime sessionEnd;
        std::string matchId;  // of the match it has joined
        UtcTime paidUntil{};  // each frame pushes it on; running far ahead of the clock is flooding
    };

    bool IsAcceptable(Connection& connection, std::string_view text);
    void Dispatch(Connection& connection, const Json& frame);
    Json Answer(Connection& connection, const std::string& type, const Json& data);
    void Expel(Connection& connection);

    std::string AddTicket(Connection& connection, const MatchmakerRequest& request);
    JoinedMatch Join(Connection& connection, const std::string& matchId);
    void Leave(Connection& connection);
    std::string OpenMatch(const MatchTerms& terms);
    Match* FindMatch(const std::string& id);
    void Wake(const std::string& matchId);
    void TickMatch(const std::string& id, UtcTime now);

    struct Due {
        UtcTime at;
        std::string matchId;
        bool operator>(const Due& other) const { return at > other.at; }
    };

    BattleDealer& dealer_;
    Chance& chance_;
    const Clock& clock_;
    std::unordered_map<const SocketPeer*, Connection> connections_;
    std::unordered_map<std::string, Connection*> connectionOfUser_;
    Matchmaker matchmaker_;
    std::map<std::string, Match> matches_;
    // Soonest first. A match may be in it more than once; one that is gone is passed over.
    std::priority_queue<Due, std::vector<Due>, std::greater<>> due_;
    std::unordered_map<std::string, std::vector<std::string>> roomsOfUser_;
};

}  // namespace torvik::backend
