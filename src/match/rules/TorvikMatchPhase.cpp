/*
 * Looks a pair of phases up in a table to tell whether the second may follow the first, and what
 * that change sets going. A pair that no row fits is refused, so a new transition needs a row
 * here. The other functions judge a single phase; nothing here remembers the current one, which is
 * left to the caller.
 */
#include "match/rules/TorvikMatchPhase.h"

#include <array>
#include <optional>

namespace torvik {
namespace {

using enum TorvikMatchPhase;

// An empty end fits whatever phase is asked about.
struct Transition {
    std::optional<TorvikMatchPhase> from;
    std::optional<TorvikMatchPhase> to;
    PhaseStep step = PhaseStep::Plain;
};

constexpr std::nullopt_t kAny = std::nullopt;

// The first row that fits counts.
constexpr Transition kTransitions[] = {
    {A_PreMatchAnimations, B_PreMatchConnectingToBot, PhaseStep::RequestGame},
    {B_PreMatchConnectingToBot, C_PreMatchBotConnectedMatchStarting, PhaseStep::ShowBoard},
    {C_PreMatchBotConnectedMatchStarting, D_QuestionReadyWaitingForFirstMove},
    {kAny, E2_QuestionInProgressWaitingForAIMove, PhaseStep::RequestReply},
    {E2_QuestionInProgressWaitingForAIMove, E3_QuestionInProgressExecutingAIMove, PhaseStep::PlayReply},
    {E3_QuestionInProgressExecutingAIMove, E1_QuestionInProgressWaitingForPlayerMove},
    {kAny, F_QuestionOverLost},
    {kAny, F_QuestionOverWon},
    {kAny, F_QuestionOverDraw},
    {kAny, X_MatchPausedForAnimationToPlayOut},
    {X_MatchPausedForAnimationToPlayOut, kAny},
};

// Indexed by the enum's value, so the names must stand in the enum's order.
constexpr std::array kNames{
    "A_PreMatchAnimations",
    "B_PreMatchConnectingToBot",
    "C_PreMatchBotConnectedMatchStarting",
    "D_QuestionReadyWaitingForFirstMove",
    "E1_QuestionInProgressWaitingForPlayerMove",
    "E2_QuestionInProgressWaitingForAIMove",
    "E3_QuestionInProgressExecutingAIMove",
    "PVP_WaitingForOpponentToAnswer",
    "X_MatchPausedForAnimationToPlayOut",
    "X_MatchPaused",
    "X_MatchResuming",
    "F_QuestionOverLost",
    "F_QuestionOverWon",
    "F_QuestionOverDraw",
    "G_MatchExit",
    "X_MatchExitDueToIssues",
    "RetryPuzzle",
};

}  // namespace

// Equal phases are refused before the table is read, since the row open at its start would let E2
// follow E2 and request a second reply. Row order matters on leaving
// X_MatchPausedForAnimationToPlayOut: a change to E2 meets the open E2 row first and gives
// RequestReply, while one to E3 falls through to the last row and gives Plain, not PlayReply.
PhaseStep StepBetween(TorvikMatchPhase from, TorvikMatchPhase to) {
    if (from == to) return PhaseStep::Refused;
    for (const Transition& row : kTransitions) {
        if (row.from.value_or(from) == from && row.to.value_or(to) == to) return row.step;
    }
    return PhaseStep::Refused;
}

bool IsGameOver(TorvikMatchPhase phase) {
    return phase == F_QuestionOverLost || phase == F_QuestionOverWon || phase == F_QuestionOverDraw;
}

bool IsDraggingAllowedIn(TorvikMatchPhase phase) {
    switch (phase) {
        case A_PreMatchAnimations:
        case E2_QuestionInProgressWaitingForAIMove:
        case X_MatchPausedForAnimationToPlayOut:
        case X_MatchPaused:
        case X_MatchResuming: return false;
        // A phase added to the enum allows dragging unless it is listed above or ends the game.
        default: return !IsGameOver(phase);
    }
}

bool IsPlayersTurn(TorvikMatchPhase phase) {
    return phase == D_QuestionReadyWaitingForFirstMove || phase == E1_QuestionInProgressWaitingForPlayerMove;
}

std::string_view NameOf(TorvikMatchPhase phase) {
    return kNames.at(static_cast<std::size_t>(phase));
}

}  // namespace torvik
