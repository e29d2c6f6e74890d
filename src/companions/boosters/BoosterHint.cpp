/*
 * Chooses two moves to hint at, and draws them as arrows between marked squares. A new puzzle
 * chooses the pair and publishes the best move; ShowHints then turns the move texts into squares
 * and draws from those. HideHints undoes the drawing and starts the cooldown, at whose end the
 * hint button is refreshed.
 */
#include <fmt/format.h>

#include "companions/boosters/BoosterManager.h"
#include "companions/boosters/HintArrow.h"
#include "core/Logger.h"
#include "engine/base/Random.h"
#include "lobby/tutorial/HintedMove.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/config/BoosterConfigModel.h"
#include "match/view/BoardView.h"
#include "match/view/ChessSquareManager.h"

namespace torvik {
namespace {

std::size_t PickAtRandom(std::size_t count) {
    return static_cast<std::size_t>(Random::Int(0, static_cast<int>(count)));
}

Node& MarkSquare(TorvikMatchManager& match, GridPoint square, std::string_view colour) {
    match.Board().ConvertTileToLocalPositionOnBoard(colour, square);
    return match.Board().FindSquareManagerAtCoordinates(square).GetNode();
}

}  // namespace

const std::string& BoosterManager::BestMove() {
    return HintedMove();
}

void BoosterManager::MakeReadyOnNewPuzzle() {
    ChooseHint();
    // Only the choice made at the start of a puzzle is published; the one that ShowHints may make
    // later stays in hint_.
    PublishHintedMove(hint_.bestMove);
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
    // Must come after the choice and before the lines, which draw from the squares worked out
    // here.
    CalculateHintPositions();
    ShowLine(hint_.bestMove, "green");
    ShowLine2(hint_.secondBestMove, "green");
}

void BoosterManager::CalculateHintPositions() {
    const MatchState& state = view_.torvikMatchManager->Game().State().value();
    const auto squaresOf = [&state](const std::string& text) -> HintSquares {
        // There may be no such move. The empty squares returned for it are not drawn, because
        // ShowLine and ShowLine2 test the same text.
        if (text.empty()) return {};
        ChessMove move;
        move.InitialiseFromLAN(text, state.intBoardWidth, state.intBoardHeight);
        return {move.v2FromSquareInFormalCoordinates, move.v2ToSquareInFormalCoordinates};
    };
    bestSquares_ = squaresOf(hint_.bestMove);
    secondBestSquares_ = squaresOf(hint_.secondBestMove);
}

// The text only tells whether there is a move to draw; where it goes comes from bestSquares_.
void BoosterManager::ShowLine(const std::string& move, std::string_view color) const {
    if (!move.empty()) ShowArrow(view_.bestArrow, bestSquares_, color);
}

void BoosterManager::ShowLine2(const std::string& move, std::string_view color) const {
    if (!move.empty()) ShowArrow(view_.secondBestArrow, secondBestSquares_, color);
}

// The colour is for the arrow alone: the squares are marked green at the start and white at the
// end, whatever it is.
void BoosterManager::ShowArrow(HintArrow& arrow, HintSquares squares, std::string_view color) const {
    Node& from = MarkSquare(view_.torvikMatchManager, squares.from, "green");
    arrow.Show(from, MarkSquare(view_.torvikMatchManager, squares.to, "white"));
    arrow.SetColor(GetColor(color));
}

Color BoosterManager::GetColor(std::string_view name) {
    return name == "green" ? Color::Hex(0x749C46) : kWhite;
}

void BoosterManager::HideHints() {
    // Lets every handler call this freely. If a move hides the hint and the puzzle then ends, the
    // second call returns here and does not start the cooldown over.
    if (!std::exchange(isHintShowing_, false)) return;
    view_.bestArrow->Hide();
    view_.secondBestArrow->Hide();
    view_.torvikMatchManager->Board().ResetHintColorsOnBoard();
    BeginHintsCooldown();
}

void BoosterManager::BeginHintsCooldown() {
    view_.hintCooldown->Begin(Config().hintcoolDownTime);
}

void BoosterManager::UpdateHintCooldown() {
    if (view_.hintCooldown->Update()) CheckAndChangeHintButtonState();
}

}  // namespace torvik
