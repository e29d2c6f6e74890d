/*
 * Judges one puzzle for both sides by the time each call passes in. Each action asks MayAct first,
 * then edits that side's Attempt. InfoAt and StateAt work on copies, so time-outs and scores are
 * worked out at each reading and never stored. EndsAt shifts with a correct move or extra time, so
 * an earlier result goes stale.
 */
#include "backend/live/Round.h"

#include <algorithm>

#include "backend/live/Timings.h"
#include "backend/protocol/Scoring.h"
#include "support/Text.h"

namespace torvik::backend {
namespace {

using State = PlayerPuzzlesInfo::State;

// The games show the board a little before the clocks run.
constexpr std::chrono::seconds kHeadStart{1};

// An empty move never matches, even where the list has a gap. Blanks are stripped from the list's
// entries only.
bool Lists(const std::string& moves, const std::string& move) {
    return !move.empty() && std::ranges::any_of(text::Split(moves, ','), [&](const auto& entry) {
        return text::WithoutBlanks(entry) == move;
    });
}

}  // namespace

// `index` must be a position in the battle's lists: operator[] does not check it.
Round::Round(const BattleConfig& battle, std::size_t index, UtcTime clocksStart)
    : battle_(battle),
      index_(index),
      timeLimit_(SpanOf(battle.timeLimits[index])),
      clocksStart_(clocksStart) {
    for (Attempt& attempt : attempts_) attempt.deadline = clocksStart + timeLimit_;
}

bool Round::MayAct(Side side, UtcTime now) const {
    return now >= clocksStart_ - kHeadStart && now < attempts_[side].deadline && !attempts_[side].solvedAt;
}

bool Round::Move(Side side, const std::string& move, UtcTime now) {
    Attempt& attempt = attempts_[side];
    if (!MayAct(side, now) || attempt.info.puzzleState != State::IN_PROGRESS) return false;
    const PuzzleConfig& puzzle = battle_.puzzles[index_];
    // The winning list is tried first, so a winning move counts even if legalMoves lacks it.
    const bool wins = Lists(puzzle.winMoves, move);
    if (!wins && !Lists(puzzle.legalMoves, move)) return false;

    attempt.info.move = move;
    attempt.info.puzzleState = wins ? State::CORRECT : State::WRONG;
    if (wins) attempt.solvedAt = now;
    return true;
}

bool Round::UseHint(Side side, UtcTime now) {
    if (!MayAct(side, now)) return false;
    ++attempts_[side].info.hintUsedCount;
    return true;
}

bool Round::UseRetry(Side side, UtcTime now) {
    PlayerPuzzlesInfo& info = attempts_[side].info;
    if (!MayAct(side, now) || info.puzzleState != State::WRONG) return false;
    // Only the state goes back: the last move stays in the info, and the clock has run on
    // throughout.
    info.puzzleState = State::IN_PROGRESS;
    ++info.retryUsedCount;
    return true;
}

bool Round::UseExtraTime(Side side, UtcTime now) {
    Attempt& attempt = attempts_[side];
    if (!MayAct(side, now) || attempt.hasUsedExtraTime) return false;
    attempt.hasUsedExtraTime = true;
    // The cap keeps the time left within one full limit. With a limit of 30 seconds, extra time at
    // second 5 moves the deadline to 35, not 40; at second 25 it gives the full 10.
    attempt.deadline = std::min(attempt.deadline + SpanOf(kTimings.extraTimeOnBooster),
                                std::max(now, clocksStart_) + timeLimit_);
    return true;
}

UtcTime Round::EndsAt() const {
    const auto endFor = [](const Attempt& attempt) {
        return attempt.solvedAt ? *attempt.solvedAt + SpanOf(kTimings.puzzleEndOnBothCorrectDelay)
                                : attempt.deadline + SpanOf(kTimings.puzzleTimeoutDelay);
    };
    // A wrong side counts until its deadline, as it may still retry. One solved at second 12 and
    // one with its deadline at 30 give max(13.5, 30.5).
    return std::max(endFor(attempts_[0]), endFor(attempts_[1]));
}

PlayerPuzzlesInfo Round::InfoAt(Side side, UtcTime now) const {
    const Attempt& attempt = attempts_[side];
    // A solved attempt's clock stands still at solvedAt. Solving needs time left, so a correct
    // answer cannot become a time-out below.
    const TimeSpan left = attempt.deadline - attempt.solvedAt.value_or(now);
    PlayerPuzzlesInfo info = attempt.info;
    // Before the clocks run, more than the limit is left; the clamp then shows a full clock.
    info.timeRemain = SecondsOf(std::clamp(left, TimeSpan::zero(), timeLimit_));
    if (left <= TimeSpan::zero())
        info.puzzleState = info.IsIncorrect() ? State::WRONG_TIMEOUT : State::TIMEOUT;
    return info;
}

CurrentPuzzleInfos Round::StateAt(UtcTime now) const {
    PlayerPuzzlesInfo first = InfoAt(0, now);
    PlayerPuzzlesInfo second = InfoAt(1, now);
    const PuzzleStakes stakes{static_cast<float>(battle_.baseScore[index_]), battle_.multipliers[index_],
                              static_cast<float>(battle_.timeBonusScore[index_])};
    // The referee scores both sides itself, so neither game can claim a bonus; each is scored as its own game
    // scores it, so both screens agree with it, and a dead heat gives both the bonus.
    const auto score = [&](PlayerPuzzlesInfo& own, const PlayerPuzzlesInfo& other) {
        const SideScore scored =
            ScorePuzzle(stakes, {own.IsCorrect(), own.timeRemain}, {other.IsCorrect(), other.timeRemain})
                .player;
        own.score = scored.points;
        own.hasTimeBonus = scored.hasTimeBonus;
    };
    score(first, second);
    score(second, first);
    return {first, second};
}

}  // namespace torvik::backend
