// Runs a live battle from INIT to BATTLE_END: starts and ends each puzzle, judges and relays what the players
// do, repeats what they have not acknowledged, and brings a player who lost track up to date.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "backend/live/Round.h"
#include "backend/live/Table.h"
#include "platform/services/GameServerTypes.h"

namespace torvik::backend {

class Referee {
public:
    // Sends INIT. The first puzzle starts `leadIn` after both have acknowledged it.
    Referee(const Table& table, BattleConfig battle, TimeSpan leadIn, UtcTime now);
    Referee(const Referee&) = delete;

    // Throws a Json::exception, and changes nothing, when the body cannot be read.
    void Receive(Side side, const MatchMessage& message, UtcTime now);
    void Rejoined(Side side, UtcTime now);
    // A player has been kicked.
    void Abandon(UtcTime now);
    void Tick(UtcTime now);

    bool HasBegun() const { return round_.has_value(); }
    bool IsOver() const { return phase_ == Phase::Over; }
    // Its verdict once it is over.
    BattleEnd End() const;

private:
    enum class Phase { Greeting, LeadIn, Puzzle, Interlude, Over };

    // What one player has and has not heard.
    struct Listener {
        bool hasAcknowledged = false;  // the message that opened this phase
        UtcTime resendAt{};
        std::optional<UtcTime> resyncAt;
        bool needsHistory = false;
        bool hasMissedPuzzleEnd = false;
    };

    void Announce(Phase phase, UtcTime now);
    void SendAnnouncement(Side side, UtcTime now);
    void Acknowledge(Side side, Phase phase, UtcTime now);
    void Advance(UtcTime now);
    void StartPuzzle(UtcTime now);
    void EndPuzzle(UtcTime now);
    void EndBattle(std::string_view reason, UtcTime now);
    void RecordRound(UtcTime now);

    void OnStateRequest(Side side, const RequestState& request, UtcTime now);
    void OnMove(Side side, const MoveMessage& message, UtcTime now);
    void OnBooster(Side side, const MatchMessage& message, bool (Round::*use)(Side, UtcTime), int broadcast,
                   UtcTime now);
    bool IsRunning(int puzzleIdx) const { return phase_ == Phase::Puzzle && puzzleIdx == index_; }

    BattleInit Init() const;
    PuzzleStart Start(UtcTime now, bool withHistory) const;
    PuzzleMoveBroadcast LastMove(Side side, UtcTime now) const;
    PuzzleEnd LastEnd() const;
    const std::string& PuzzleId() const { return battle_.puzzles[static_cast<std::size_t>(index_)].puzzleId; }

    const Table& table_;
    BattleConfig battle_;
    TimeSpan leadIn_;
    Phase phase_ = Phase::Greeting;
    UtcTime phaseBegan_{};
    std::array<Listener, 2> listeners_;
    int index_ = -1;
    std::optional<Round> round_;
    PastPuzzleInfos past_;
    std::string endReason_;
    std::array<std::optional<TrophyStakes>, 2> stakes_;
};

}  // namespace torvik::backend
