// The phases of the puzzle in play, and which may follow which. A puzzle runs A, B, C, D, then E2, E3, E1 for
// each move, and ends in one of the F phases.
#pragma once

#include <string_view>

namespace torvik {

enum class TorvikMatchPhase {
    A_PreMatchAnimations,
    B_PreMatchConnectingToBot,
    C_PreMatchBotConnectedMatchStarting,
    D_QuestionReadyWaitingForFirstMove,
    E1_QuestionInProgressWaitingForPlayerMove,
    E2_QuestionInProgressWaitingForAIMove,
    E3_QuestionInProgressExecutingAIMove,
    PVP_WaitingForOpponentToAnswer,
    X_MatchPausedForAnimationToPlayOut,
    X_MatchPaused,
    X_MatchResuming,
    F_QuestionOverLost,
    F_QuestionOverWon,
    F_QuestionOverDraw,
    G_MatchExit,
    X_MatchExitDueToIssues,
    RetryPuzzle,
};

// What a change of phase sets going.
enum class PhaseStep { Refused, Plain, RequestGame, ShowBoard, RequestReply, PlayReply };

PhaseStep StepBetween(TorvikMatchPhase from, TorvikMatchPhase to);

bool IsGameOver(TorvikMatchPhase phase);
// Where it is not, any touch of the board puts a held piece back. A piece is picked up only on the player's
// turn.
bool IsDraggingAllowedIn(TorvikMatchPhase phase);
bool IsPlayersTurn(TorvikMatchPhase phase);
std::string_view NameOf(TorvikMatchPhase phase);

}  // namespace torvik
