/*
 * Drives the battle as a state machine: Greeting, LeadIn, then Puzzle and Interlude in turn, and
 * Over, which Abandon can reach early. Tick moves it on by time, and the second INIT
 * acknowledgement moves it from Greeting to LeadIn. Each change goes through Announce, which
 * stamps the time, forgets the acknowledgements and sends the message that opens the phase.
 * Messages are built afresh from `round_`, `past_` and the seats whenever they are sent, so a
 * repeat carries the present state.
 */
#include "backend/live/Referee.h"

#include <algorithm>
#include <utility>

#include "backend/live/Timings.h"
#include "backend/protocol/OpCode.h"
#include "support/Json.h"

namespace torvik::backend {
namespace {

template <class Body>
Body Read(const MatchMessage& message) {
    // Each handler reads the body before it changes anything, so a throw from here leaves the
    // battle as it was.
    return ParseJson(message.body).get<Body>();
}

long long Total(const std::vector<PlayerPuzzlesInfo>& puzzles) {
    long long total = 0;
    for (const PlayerPuzzlesInfo& puzzle : puzzles) total += puzzle.score;
    return total;
}

}  // namespace

Referee::Referee(const Table& table, BattleConfig battle, TimeSpan leadIn, UtcTime now)
    : table_(table), battle_(std::move(battle)), leadIn_(leadIn) {
    Announce(Phase::Greeting, now);
}

void Referee::Tick(UtcTime now) {
    // Phases move first, so that a player is not sent the opening of a phase that has just run
    // out.
    Advance(now);
    for (const Side side : kSides) {
        Listener& listener = listeners_[side];
        if (!listener.hasAcknowledged && now >= listener.resendAt) SendAnnouncement(side, now);
        if (listener.resyncAt && now >= *listener.resyncAt) {
            listener.resyncAt.reset();
            // Sent although PUZZLE_START was acknowledged, for the clocks alone and so without
            // history. If the puzzle has ended meanwhile, nothing is left to put right.
            if (phase_ == Phase::Puzzle) table_.Send(side, OpCode::PUZZLE_START, Start(now, false));
        }
    }
}

// Takes one step at most per call. `elapsed` belongs to the phase found on entry, so each step
// returns rather than fall through to the next test.
void Referee::Advance(UtcTime now) {
    const TimeSpan elapsed = now - phaseBegan_;
    if (phase_ == Phase::Greeting && elapsed >= kInitAckLimit) return EndBattle(kInsufficientPlayers, now);
    if (phase_ == Phase::LeadIn && elapsed >= leadIn_) return StartPuzzle(now);
    if (phase_ == Phase::Puzzle && now >= round_->EndsAt()) return EndPuzzle(now);
    if (phase_ == Phase::Interlude && elapsed >= SpanOf(kTimings.nextPuzzleDelay)) {
        // With three puzzles, indexes 0 and 1 lead to another puzzle and index 2 ends the battle.
        index_ + 1 < std::ssize(battle_.puzzles) ? StartPuzzle(now) : EndBattle("completed", now);
    }
}

void Referee::Announce(Phase phase, UtcTime now) {
    // Set before the loop, because SendAnnouncement chooses the message by the phase.
    phase_ = phase;
    phaseBegan_ = now;
    for (const Side side : kSides) {
        listeners_[side].hasAcknowledged = false;
        SendAnnouncement(side, now);
    }
}

// The lead-in and the interlude have no message to repeat: a game would count a second PUZZLE_END twice.
void Referee::SendAnnouncement(Side side, UtcTime now) {
    Listener& listener = listeners_[side];
    listener.resendAt = now + SpanOf(kTimings.initAckDelay);
    if (phase_ == Phase::Greeting) table_.Send(side, OpCode::INIT, Init());
    if (phase_ == Phase::Puzzle) table_.Send(side, OpCode::PUZZLE_START, Start(now, listener.needsHistory));
    if (phase_ == Phase::Over) table_.Send(side, OpCode::BATTLE_END, End());
}

void Referee::Acknowledge(Side side, Phase phase, UtcTime now) {
    Listener& listener = listeners_[side];
    // A late acknowledgement of an earlier phase is ignored, and so is a repeated one, which would
    // otherwise schedule another resync.
    if (phase != phase_ || std::exchange(listener.hasAcknowledged, true)) return;
    if (phase == Phase::Greeting && listeners_[Other(side)].hasAcknowledged) Announce(Phase::LeadIn, now);
    if (phase != Phase::Puzzle) return;

    listener.needsHistory = false;
    // A game that comes late to a puzzle starts its clocks full after its countdown, and must then be put
    // right.
    const TimeSpan countdown = SpanOf(kTimings.puzzleStartCountdownDelay);
    // Measured from the start of the phase, not from the last resend. An acknowledgement 3 seconds
    // in gets a resync one countdown after it arrives; one within the first second gets none.
    if (now - phaseBegan_ > std::chrono::seconds(1)) listener.resyncAt = now + countdown;
}

void Referee::StartPuzzle(UtcTime now) {
    // The index goes from -1 to 0 for the first puzzle. This replaces the previous round, whose
    // result must be in `past_` by now, and it comes before Announce because PUZZLE_START reads
    // the new round.
    round_.emplace(battle_, static_cast<std::size_t>(++index_),
                   now + SpanOf(kTimings.puzzleStartCountdownDelay));
    Announce(Phase::Puzzle, now);
}

void Referee::RecordRound(UtcTime now) {
    const CurrentPuzzleInfos state = round_->StateAt(now);
    past_.p1InfoPuzzles.push_back(state.p1InfoPuzzle);
    past_.p2InfoPuzzles.push_back(state.p2InfoPuzzle);
}

void Referee::EndPuzzle(UtcTime now) {
    RecordRound(now);
    for (const Side side : kSides) {
        // Marks a player who knew of the puzzle but has no socket now. It must be worked out
        // before Announce clears the acknowledgements.
        listeners_[side].hasMissedPuzzleEnd = listeners_[side].hasAcknowledged && !table_.seats[side].peer;
    }
    Announce(Phase::Interlude, now);
    table_.SendToBoth(OpCode::PUZZLE_END, LastEnd());
}

void Referee::EndBattle(std::string_view reason, UtcTime now) {
    const PlayerPuzzlesInfo unplayed{.puzzleState = PlayerPuzzlesInfo::TIMEOUT};
    // Results always cover every puzzle. If a battle of three is abandoned during the second, two
    // are recorded and the third is filled in as a timeout.
    past_.p1InfoPuzzles.resize(battle_.puzzles.size(), unplayed);
    past_.p2InfoPuzzles.resize(battle_.puzzles.size(), unplayed);
    // Has to be set before Announce, which sends it in BATTLE_END.
    endReason_ = reason;
    Announce(Phase::Over, now);
}

void Referee::Abandon(UtcTime now) {
    // As if both clocks had run out, so that an answer already given still counts.
    if (phase_ == Phase::Puzzle) RecordRound(round_->EndsAt());
    EndBattle(HasBegun() ? "playerKicked" : kInsufficientPlayers, now);
}

// The game asks for the state next; a resend now would only reach it twice.
void Referee::Rejoined(Side side, UtcTime now) {
    listeners_[side].needsHistory = true;
    // If the request does not come within this delay, Tick repeats whatever is still
    // unacknowledged.
    listeners_[side].resendAt = now + SpanOf(kTimings.initAckDelay);
}

void Referee::Receive(Side side, const MatchMessage& message, UtcTime now) {
    switch (message.opCode) {
        case OpCode::INIT_ACK: {
            const auto ack = Read<InitAck>(message);
            if (ack.matchId != table_.matchId) break;
            if (ack.stakes) stakes_[side] = ack.stakes;
            Acknowledge(side, Phase::Greeting, now);
            break;
        }
        case OpCode::PUZZLE_START_ACK:
            // The phase alone cannot tell two puzzles apart; without the index, a late
            // acknowledgement of the last puzzle would stop the repeats for this one.
            if (IsRunning(Read<PuzzleStartAck>(message).puzzleIdx)) Acknowledge(side, Phase::Puzzle, now);
            break;
        case OpCode::BATTLE_END_ACK:
            if (Read<BattleEndAck>(message).matchId == table_.matchId) Acknowledge(side, Phase::Over, now);
            break;
        case OpCode::REQUEST_STATE: return OnStateRequest(side, Read<RequestState>(message), now);
        case OpCode::MOVE: return OnMove(side, Read<MoveMessage>(message), now);
        case OpCode::HINT_USED: return OnBooster(side, message, &Round::UseHint, OpCode::HINT_BROADCAST, now);
        case OpCode::RETRY_USED:
            return OnBooster(side, message, &Round::UseRetry, OpCode::RETRY_BROADCAST, now);
        case OpCode::EXTRA_TIME_USED:
            return OnBooster(side, message, &Round::UseExtraTime, OpCode::EXTRA_TIME_BROADCAST, now);
        default: break;
    }
}

// A game without INIT asks twice in a row: first for that, then for the rest.
void Referee::OnStateRequest(Side side, const RequestState& request, UtcTime now) {
    if (!request.isInitialized) return table_.Send(side, OpCode::INIT, Init());
    // A game that says it is initialized must have had INIT, so this stands in for a lost INIT_ACK
    // and may start the lead-in.
    Acknowledge(side, Phase::Greeting, now);

    Listener& listener = listeners_[side];
    // Stays set until a puzzle is acknowledged, so a request during the lead-in or the interlude
    // still gets the history with the next PUZZLE_START.
    listener.needsHistory = true;
    if (phase_ == Phase::Puzzle) {
        SendAnnouncement(side, now);
        const PlayerPuzzlesInfo opponent = round_->StateAt(now).getOpp(side == 0);
        // Once the opponent has answered, that move is relayed again, since the returning game may
        // have missed it.
        if (opponent.IsCorrect() || opponent.IsIncorrect()) {
            table_.Send(side, OpCode::MOVE_BROADCAST, LastMove(Other(side), now));
        }
    } else if (phase_ == Phase::Interlude && std::exchange(listener.hasMissedPuzzleEnd, false)) {
        table_.Send(side, OpCode::PUZZLE_END, LastEnd());
    } else if (phase_ == Phase::Over && !listener.hasAcknowledged) {
        SendAnnouncement(side, now);
    }
}

void Referee::OnMove(Side side, const MoveMessage& message, UtcTime now) {
    // A move for another puzzle, or one that the round refuses, gets no reply at all.
    if (!IsRunning(message.puzzleIdx) || !round_->Move(side, message.move, now)) return;
    table_.SendToBoth(OpCode::MOVE_BROADCAST, LastMove(side, now));
    table_.Send(side, OpCode::MOVE_ACK, message);
}

void Referee::OnBooster(Side side, const MatchMessage& message, bool (Round::*use)(Side, UtcTime),
                        int broadcast, UtcTime now) {
    // IsRunning comes first because there is no round to call before the first puzzle. The
    // broadcast reads the state afterwards and so shows the booster's effect.
    if (!IsRunning(Read<BoosterUsedMsg>(message).puzzleIdx) || !std::invoke(use, *round_, side, now)) return;
    table_.SendToBoth(broadcast, BoosterUsedBroadcast{round_->StateAt(now), table_.seats[side].player.pid,
                                                      battle_.battleId, index_});
}

BattleInit Referee::Init() const {
    return {table_.matchId, table_.seats[0].player, table_.seats[1].player, kTimings, battle_};
}

PuzzleStart Referee::Start(UtcTime now, bool withHistory) const {
    return {round_->StateAt(now), withHistory ? past_ : PastPuzzleInfos{}, battle_.battleId, index_,
            PuzzleId()};
}

PuzzleMoveBroadcast Referee::LastMove(Side side, UtcTime now) const {
    const CurrentPuzzleInfos state = round_->StateAt(now);
    return {state, battle_.battleId, index_, table_.seats[side].player.pid, state.getSelf(side == 0).move};
}

PuzzleEnd Referee::LastEnd() const {
    // Needs at least one recorded round, as EndPuzzle ensures before it calls this.
    return {{past_.p1InfoPuzzles.back(), past_.p2InfoPuzzles.back()}, index_, PuzzleId()};
}

BattleEnd Referee::End() const {
    std::array players{table_.seats[0].player, table_.seats[1].player};
    const std::array totals{Total(past_.p1InfoPuzzles), Total(past_.p2InfoPuzzles)};
    for (const Side side : kSides) {
        // A player whose game sent no stakes gets no trophy change.
        if (!stakes_[side]) continue;
        const TrophyStakes& stakes = *stakes_[side];
        const Side other = Other(side);
        // A kicked player has lost, whatever the scores said.
        const bool wins =
            players[other].isKicked || (!players[side].isKicked && totals[side] > totals[other]);
        const bool loses =
            players[side].isKicked || (!players[other].isKicked && totals[side] < totals[other]);
        // At 300 to 200 the first side wins, but if it was kicked it gets `onLoss` and the other
        // `onWin`. Equal totals with nobody kicked give `onDraw`.
        const int delta = wins ? stakes.onWin : loses ? stakes.onLoss : stakes.onDraw;
        players[side].trophies = TrophyChange{stakes.trophies, delta};
    }
    return {past_, table_.matchId, battle_.battleId, endReason_, players[0], players[1]};
}

}  // namespace torvik::backend
