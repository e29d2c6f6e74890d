// The realtime side of the backend: the signed-in sockets, the matchmaker and the matches. A user has one
// socket and is in one match at a time. A socket that sends too much, too fast or nonsense is closed.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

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

    // In place of the user's last room, if that is still waiting. Gives the match id.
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

    BattleDealer& dealer_;
    Chance& chance_;
    const Clock& clock_;
    std::unordered_map<const SocketPeer*, Connection> connections_;
    std::unordered_map<std::string, Connection*> connectionOfUser_;
    Matchmaker matchmaker_;
    std::map<std::string, Match> matches_;
};

}  // namespace torvik::backend
