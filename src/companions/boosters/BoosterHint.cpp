#include <fmt/format.h>

#include "companions/boosters/BoosterConfigModel.h"
#include "companions/boosters/BoosterManager.h"
#include "companions/boosters/HintArrow.h"
#include "core/Logger.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/view/ChessSquareManager.h"

namespace torvik {
namespace {

struct PublishedHint {
    std::string bestMove;
};

std::size_t PickAtRandom(std::size_t count) {
    return static_cast<std::size_t>(Random::Int(0, static_cast<int>(count)));
}

Node& MarkSquare(TorvikMatchManager& match, GridPoint square, std::string_view colour) {
    match.ConvertTileToLocalPositionOnBoard(colour, square.x, square.y);
    return match.FindSquareManagerAtCoordinates(square.x, square.y).GetNode();
}

}  // namespace

const std::string& BoosterManager::BestMove() {
    return ProcessState<PublishedHint>().bestMove;
}

void BoosterManager::MakeReadyOnNewPuzzle() {
    ChooseHint();
    ProcessState<PublishedHint>().bestMove = hint_.bestMove;
}

void BoosterManager::ChooseHint() {
    const PuzzleGame& game = view_.torvikMatchManager->Game();
    const Puzzle& puzzle = game.GetPuzzle();
    hint_ = ChooseHintMoves(game.State().value().strSimpleFen, puzzle.legalMoves, puzzle.winningMoves,
                            PickAtRandom);
    Logger::PrintInfoLog(fmt::format("Boosters :: for Node = {} BestMove :: {} :: SecondBestMove :: {}",
                                     puzzle.name, hint_.bestMove, hint_.secondBestMove));
}

void BoosterManager::ShowHints() {
    // In a longer mate the pair chosen at the start is stale by now.
    if (playerMoveCounter_ > 0) ChooseHint();
    isHintShowing_ = true;
    ShowLine(view_.bestArrow, hint_.bestMove);
    ShowLine(view_.secondBestArrow, hint_.secondBestMove);
}

void BoosterManager::ShowLine(HintArrow& arrow, const std::string& move) const {
    if (move.empty()) return;
    TorvikMatchManager& match = view_.torvikMatchManager;
    const MatchState& state = match.Game().State().value();
    ChessMove squares;
    squares.InitialiseFromLAN(move, state.intBoardWidth, state.intBoardHeight);
    Node& from = MarkSquare(match, squares.v2FromSquareInFormalCoordinates, "green");
    arrow.Show(from, MarkSquare(match, squares.v2ToSquareInFormalCoordinates, "white"));
}

void BoosterManager::HideHints() {
    if (!std::exchange(isHintShowing_, false)) return;
    view_.bestArrow->Hide();
    view_.secondBestArrow->Hide();
    view_.torvikMatchManager->ResetHintColorsOnBoard();
    view_.hintCooldown->Begin(Config().hintcoolDownTime);
}

}  // namespace torvik
