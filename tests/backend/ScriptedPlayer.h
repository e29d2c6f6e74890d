// A second player without a game, for tests and benchmarks. It signs in by itself and then follows its
// habits: acknowledges, keeps its heartbeat, answers puzzles. Nothing in it waits; call Update once a frame.
//
//     ScriptedPlayer rival(backend, serverKey, "rival-device", clock);  // or a host in place of the backend
//     rival.FindOpponent(600, 0);
//     while (!rival.Has(OpCode::BATTLE_END)) { rival.Update(); StepTheGame(); }
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/Services.h"
#include "backend/protocol/BattleMessages.h"
#include "backend/protocol/OpCode.h"
#include "backend/protocol/Procedures.h"
#include "backend/protocol/SelfMetaData.h"
#include "support/Json.h"
#include "support/Text.h"

namespace torvik::backend {

// Everything happens inside Update: it advances the pending steps, polls the socket and sends what
// has fallen due. Steps and socket handlers capture this, so the object must stay where it was
// built, and the clock must outlive it.
class ScriptedPlayer {
public:
    enum class Answer { None, Right, Wrong };

    struct Habits {
        Answer answer = Answer::Right;
        TimeSpan thinkingTime = std::chrono::seconds(5);  // after the countdown
        bool acknowledges = true;
        bool sendsHeartbeats = true;
        bool joinsWhenMatched = true;
        std::optional<bool> acceptsRematch;  // nothing: it does not answer
        // These travel with INIT_ACK, so they must be set before INIT arrives.
        std::optional<TrophyStakes> stakes;
    };

    // The handlers are in place before the connection is asked for, so no message can come too
    // early. Signing in is a chain in which each reply starts the next step: device, account,
    // socket, and then isReady_.
    template <class BackendOrHost>
    ScriptedPlayer(BackendOrHost where, const std::string& serverKey, const std::string& deviceId,
                   const Clock& clock)
        : services_(std::move(where), {.serverKey = serverKey}), clock_(clock) {
        socket_->on.matchmakerMatched = [this](const MatchmakerMatched& matched) {
            if (habits.joinsWhenMatched) Join(matched.matchId);
        };
        socket_->on.matchPresence = [this](const MatchPresence& presence) { presences.push_back(presence); };
        socket_->on.matchMessage = [this](const MatchMessage& message) { OnMessage(message); };
        When(Server().AuthenticateDevice(deviceId), [this](const Session& begun) {
            session = begun;
            When(Server().GetAccount(session), [this](const User& account) {
                user = account;
                When(socket_->Connect(session), [this](auto) { isReady_ = true; });
            });
        });
    }

    void Update() {
        services_.Pump();
        // A step may add new steps while it runs, so the list is emptied into a temporary first.
        // Unfinished steps go back, and new ones get their turn in the next Update.
        for (auto& step : std::exchange(steps_, {})) {
            if (!step()) steps_.push_back(std::move(step));
        }
        socket_->Poll();
        const UtcTime now = clock_.Now();
        if (answerAt_ && now >= *answerAt_) Move(habits.answer);
        // heartbeatAt_ starts at the epoch, so the first beat goes out in the first Update after a
        // match is joined.
        if (habits.sendsHeartbeats && !matchId.empty() && now >= heartbeatAt_) {
            heartbeatAt_ = now + std::chrono::seconds(8);
            socket_->SendToMatch({matchId, OpCode::HEARTBEAT_FE, ""});
        }
    }

    // Signed in, and no step of its own is waiting for the server.
    bool IsIdle() const { return isReady_ && steps_.empty(); }

    // These three may be called before it has signed in.
    void FindOpponent(int elo, int arena) {
        // Terms with a plus must match, the others only raise the preference. For elo 600 an
        // opponent needs the same arena and at least 570, while 590 to 610 is favoured.
        const MatchmakerRequest request{
            fmt::format(
                "+properties.arena:{} properties.elo:>={}^3 properties.elo:<={}^3 +properties.elo:>={}",
                arena, elo - 10, elo + 10, elo - 30),
            {{"elo", elo}, {"arena", arena}}};
        OnceReady(
            [=, this] { When(socket_->AddTicket(request), [this](const std::string& id) { ticket = id; }); });
    }

    // On its account, where others look it up.
    void ShowTrophies(int trophies) {
        SelfMetaData record;
        record.economy.trophy = trophies;
        // The whole record is sent, so the fields not set here go out with their defaults. The
        // capture copies it because the action runs in a later Update.
        OnceReady([=, this] {
            When(Server().Rpc(session, Procedure::kUpdateMetadata, DumpJson(record)),
                 [](const std::string&) {});
        });
    }

    // `matchId` then names the room.
    void OpenRoom(const std::string& level) {
        OnceReady([=, this] {
            When(Server().Rpc(session, Procedure::kRequestFriendly,
                              DumpJson(FriendlyRequestPayload{level, 600})),
                 [this](const std::string& reply) {
                     Join(ParseJson(reply).get<FriendlyResponsePayload>().matchId);
                 });
        });
    }

    void Join(const std::string& id) {
        OnceReady([=, this] {
            // matchId changes once the join succeeds. Until then, messages and heartbeats still go
            // to the previous match.
            When(socket_->JoinMatch(id), [this](const JoinedMatch& joined) { matchId = joined.id; });
        });
    }

    // The session and matchId are kept, because Rejoin needs both.
    void Drop() { socket_->Close(); }

    void Rejoin() {
        When(socket_->Connect(session), [this](auto) {
            // The request says true because the player still holds its BattleInit. It waits for
            // the join, since it is addressed to the match.
            When(socket_->JoinMatch(matchId),
                 [this](auto) { Send(OpCode::REQUEST_STATE, RequestState{true}); });
        });
    }

    void Send(int opCode, const Json& body) { socket_->SendToMatch({matchId, opCode, DumpJson(body)}); }
    void AskForRematch() { Send(OpCode::REMATCH_REQUEST, RematchRequest{true, matchId}); }

    // Answers the current puzzle now.
    void Move(Answer answer) {
        // Clearing the due time first lets an answer given by hand replace the planned one, and
        // keeps Update from sending it twice.
        answerAt_.reset();
        if (answer == Answer::None) return;
        // at() throws while puzzleIdx_ is -1, so a puzzle must have started before a real answer
        // is asked for.
        const PuzzleConfig& puzzle = init_.battleConfig.puzzles.at(static_cast<std::size_t>(puzzleIdx_));
        // Sends the first legal move of the wanted kind. With legal moves "a1a2,a1a8" and the
        // winning move "a1a8", Wrong sends a1a2 and Right sends a1a8. If none fits, nothing is
        // sent.
        for (const std::string& move : text::Split(puzzle.legalMoves, ',')) {
            const bool wins = puzzle.winMoves.find(move) != std::string::npos;
            if (wins == (answer == Answer::Right)) return Send(OpCode::MOVE, MoveMessage{puzzleIdx_, move});
        }
    }

    std::size_t Count(int opCode) const { return inbox.contains(opCode) ? inbox.at(opCode).size() : 0; }
    bool Has(int opCode) const { return Count(opCode) > 0; }

    // Throws if no message with this opcode has arrived, so check Has first.
    template <class Body>
    Body Last(int opCode) const {
        return ParseJson(inbox.at(opCode).back()).get<Body>();
    }

    GameServerClient& Server() { return services_.GameServer(); }
    RealtimeSocket& Socket() { return *socket_; }

    // Read at the moment they matter, so a test may change them during a battle.
    Habits habits;
    Session session;
    User user;
    std::string ticket;
    std::string matchId;
    // Kept from match to match, so counts include those of the battle before a rematch.
    std::map<int, std::vector<std::string>> inbox;  // bodies by opcode
    std::vector<MatchPresence> presences;
    std::vector<ServiceError> failures;  // of its own steps

private:
    // Calls next with the result once the future is ready. A ServiceError is recorded and finishes
    // the step, so the rest of its chain does not run. Other exceptions leave through Update.
    template <class T, class Next>
    void When(Future<T> future, Next next) {
        steps_.emplace_back([this, future, next] {
            if (!future.IsReady()) return false;
            try {
                next(future.Get());
            } catch (const ServiceError& error) {
                failures.push_back(error);
            }
            return true;
        });
    }

    void OnceReady(std::function<void()> action) {
        steps_.emplace_back([this, action = std::move(action)] {
            if (!isReady_) return false;
            action();
            return true;
        });
    }

    void Acknowledge(int opCode, const Json& body) {
        if (habits.acknowledges) Send(opCode, body);
    }

    void OnMessage(const MatchMessage& message) {
        // Stored first, because the handlers below read the message back through Last.
        inbox[message.opCode].push_back(message.body);
        if (message.opCode == OpCode::INIT) OnInit(Last<BattleInit>(OpCode::INIT));
        if (message.opCode == OpCode::PUZZLE_START) OnPuzzleStart(Last<PuzzleStart>(OpCode::PUZZLE_START));
        if (message.opCode == OpCode::BATTLE_END) Acknowledge(OpCode::BATTLE_END_ACK, BattleEndAck{matchId});
        if (message.opCode == OpCode::RELAY_REMATCH_REQUEST && habits.acceptsRematch) {
            Send(OpCode::REMATCH_RESPONSE, RematchResponse{*habits.acceptsRematch, matchId});
        }
        if (message.opCode == OpCode::RELAY_REMATCH_RESPONSE) {
            const std::string next = Last<RelayRematchResponse>(message.opCode).newMatchId;
            if (!next.empty()) Join(next);
        }
    }

    void OnInit(BattleInit init) {
        // An answer still due in the last match has no puzzle in this one.
        if (init.matchId != init_.matchId) {
            // With -1, puzzle 0 of the new match is not mistaken for a repeat of puzzle 0 in the
            // last one. A repeated INIT of the same match leaves the planned answer alone.
            puzzleIdx_ = -1;
            answerAt_.reset();
        }
        init_ = std::move(init);
        Acknowledge(OpCode::INIT_ACK, InitAck{init_.matchId, habits.stakes});
    }

    void OnPuzzleStart(const PuzzleStart& start) {
        Acknowledge(OpCode::PUZZLE_START_ACK, PuzzleStartAck{start.puzzleIdx});
        // A repeated or resynchronizing start is acknowledged again but does not restart the
        // thinking time.
        if (std::exchange(puzzleIdx_, start.puzzleIdx) == start.puzzleIdx) return;
        const std::chrono::duration<float> countdown(init_.config.puzzleStartCountdownDelay);
        // With a countdown of 3 seconds and the default habits, the answer falls due 8 seconds
        // after the start arrives.
        answerAt_ = clock_.Now() + std::chrono::round<TimeSpan>(countdown) + habits.thinkingTime;
    }

    // Must stay above socket_, whose initializer uses it: members are built in the order of
    // declaration.
    Services services_;
    const Clock& clock_;
    std::unique_ptr<RealtimeSocket> socket_ = services_.GameServer().NewSocket();
    std::vector<std::function<bool()>> steps_;  // each tells when it is done
    // Stays false if signing in fails, and then IsIdle does too. The reason is in failures.
    bool isReady_ = false;
    BattleInit init_;
    int puzzleIdx_ = -1;
    std::optional<UtcTime> answerAt_;
    UtcTime heartbeatAt_{};
};

}  // namespace torvik::backend
