// One meeting of two players. It minds who may come in and who is still there; once both have come a Referee
// runs the battle, and afterwards a RematchRelay takes over.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "backend/live/Referee.h"
#include "backend/live/RematchRelay.h"
#include "backend/live/Table.h"

namespace torvik::backend {

class BattleDealer;

struct MatchTerms {
    std::array<std::string, 2> userIds;  // an empty second one is for the first friend who comes
    std::array<int, 2> ratings{};
    int puzzleRating = 0;
    bool isFriendly = false;
};

class Match {
public:
    // Makes another match and gives its id.
    using Opener = std::function<std::string(const MatchTerms&)>;

    Match(std::string id, MatchTerms terms, BattleDealer& dealer, Opener open, UtcTime now);
    Match(const Match&) = delete;

    bool Admits(const std::string& userId) const;
    // For a user whom it admits. `peer` is used until Leave or Disconnect.
    JoinedMatch Join(const std::string& userId, SocketPeer& peer, UtcTime now);
    // On purpose: a battle under way is given up, and a host's room is closed.
    void Leave(const std::string& userId, UtcTime now);
    // The seat is kept for a while.
    void Disconnect(const std::string& userId, UtcTime now);

    // From a user who has joined.
    void Receive(const std::string& userId, const MatchMessage& message, UtcTime now);
    // Throws when no battle can be dealt.
    void Tick(UtcTime now);
    // When Tick next has something to do, unless a player acts first. A battle has something every tick.
    UtcTime NextDue(UtcTime now) const;
    // Closes it, and tells the players that there will be no battle.
    void CallOff();

    bool IsWaitingRoomOf(const std::string& userId) const;
    // It can be thrown away.
    bool IsClosed() const { return isClosed_; }

private:
    std::optional<Side> SideOf(const std::string& userId) const;
    bool IsUnderWay() const { return referee_ && !referee_->IsOver(); }
    void Vacate(Side side, UtcTime now);
    void TellPresence(Side side, bool hasJoined) const;
    void SetOnline(Side side, bool isOnline);
    void Kick(Side side, UtcTime now);
    void ReceiveRematch(Side side, const MatchMessage& message, UtcTime now);

    void TickGathering(UtcTime now);
    void TickBattle(UtcTime now);
    void TickAftermath(UtcTime now);

    MatchTerms terms_;
    BattleDealer& dealer_;
    Table table_;
    UtcTime expiresAt_;               // of the wait for the players, and again of the time after the battle
    std::optional<UtcTime> startAt_;  // set once the two have seen each other
    std::optional<Referee> referee_;
    RematchRelay rematch_;
    bool isClosed_ = false;
};

}  // namespace torvik::backend
