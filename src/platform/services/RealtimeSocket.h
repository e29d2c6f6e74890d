// The lasting connection to the game server, over which opponents are found and matches are played. It can be
// closed and connected again; destroying it closes it. Every future is rejected with a ServiceError when the
// server refuses or the socket is not connected.
#pragma once

#include <functional>
#include <string>

#include "platform/services/GameServerTypes.h"
#include "support/Future.h"

namespace torvik {

class RealtimeSocket {
public:
    // Called from Poll, in the order of arrival. Any may be left empty.
    struct Handlers {
        std::function<void()> connected;
        std::function<void()> closed;
        std::function<void(const std::string& message)> error;
        std::function<void(const MatchmakerMatched&)> matchmakerMatched;
        std::function<void(const MatchPresence&)> matchPresence;
        std::function<void(const MatchMessage&)> matchMessage;
    };

    virtual ~RealtimeSocket() = default;

    // Gives up after 30 seconds. A socket that is connected stays as it is and succeeds.
    virtual Future<> Connect(const Session& session) = 0;
    virtual void Close() = 0;
    virtual bool IsConnected() const = 0;
    virtual Future<> UpdateStatus(const std::string& status) = 0;

    // Answers with the ticket. A player holds one at a time: a new one replaces the last.
    virtual Future<std::string> AddTicket(const MatchmakerRequest& request) = 0;
    virtual Future<> RemoveTicket(const std::string& ticket) = 0;

    virtual Future<JoinedMatch> JoinMatch(const std::string& matchId) = 0;
    virtual Future<> LeaveMatch(const std::string& matchId) = 0;
    // Succeeds once the message is on its way.
    virtual Future<> SendToMatch(const MatchMessage& message) = 0;

    // Hands what has arrived to the handlers. Its owner calls it once a frame.
    virtual void Poll() = 0;

    Handlers on;
};

}  // namespace torvik
