/*
 * Keeps the current state of one puzzle beside its history. A turn runs from Start through
 * RecordPlayerMove to TakeReply, or is a RecordPlayerPass; after each full turn `fenHistory_`
 * holds one position more than `playerLine_` has moves. TakeBack shortens both together and gives
 * the position for the next Start, while `movesList_` keeps everything ever played.
 */
#include "match/rules/PuzzleGame.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "support/Log.h"
#include "support/notation/ChessUtils.h"

namespace torvik {

void PuzzleGame::Start(MatchState state) {
    // Digested before the checks read the turn and the moves. They throw before any member is
    // touched, so a refused state leaves the game as it was.
    state.DigestFreshData();
    if (state.strCurrentTurn != "w") throw std::runtime_error("The puzzle does not have white to move");
    if (!puzzle_.IsCoinsCollect() && state.listCMLegalMoves.empty()) {
        throw std::runtime_error("The puzzle has no legal moves");
    }
    // Only the first Start adds a position. After TakeBack the history already ends with the one
    // being restarted, and a second copy would break its match with the moves.
    if (fenHistory_.empty()) fenHistory_.push_back(state.strSimpleFen);
    uuidGameID_ = state.uuidGameId;
    strLastExecuteMoveByPlayer_.reset();
    msCurrentQuestionState_ = std::move(state);
}

void PuzzleGame::TakeReply(MatchState state) {
    state.DigestFreshData();
    // value() throws if there was no Start.
    if (state.intBoardWidth != msCurrentQuestionState_.value().intBoardWidth ||
        state.intBoardHeight != msCurrentQuestionState_->intBoardHeight) {
        throw std::runtime_error("The reply is for a board of another size");
    }
    fenHistory_.push_back(state.strSimpleFen);
    msCurrentQuestionState_ = std::move(state);
}

void PuzzleGame::RecordPlayerMove(const std::string& move) {
    playerLine_.push_back(move);
    movesList_.push_back(move);
    strLastExecuteMoveByPlayer_ = move;
}

void PuzzleGame::RecordPlayerPass() {
    playerLine_.emplace_back();
    // A pass uses up a move, so the unchanged position is stored again to keep both histories in
    // step.
    fenHistory_.push_back(msCurrentQuestionState_.value().strSimpleFen);
}

std::string PuzzleGame::TakeBack() {
    // A mate starts again from its first position with every move back: one fewer would cut its moves short.
    playerLine_.resize(puzzle_.IsCoinsCollect() ? std::max(0, PlayerMoves() - 1) : 0);
    // After three coin moves, two stay with three positions, the last being the one before the
    // third move. The minimum keeps resize from adding empty positions when a reply never arrived.
    fenHistory_.resize(std::min(fenHistory_.size(), playerLine_.size() + 1));
    return fenHistory_.empty() ? puzzle_.startFen : fenHistory_.back();
}

std::optional<ChessMove> PuzzleGame::FindLegalMove(GridPoint from, GridPoint to) const {
    if (!msCurrentQuestionState_ || from == to) return std::nullopt;
    std::optional<ChessMove> found;
    for (const ChessMove& move : msCurrentQuestionState_->listCMLegalMoves) {
        if (move.v2FromSquareInFormalCoordinates != from || move.v2ToSquareInFormalCoordinates != to)
            continue;
        if (puzzle_.IsWinningMove(move.strMove())) return move;
        // Several entries can share both squares and differ in promotion. A winning one is
        // returned at once; failing that, a queen replaces the first found, so "e7e8n" gives way
        // to "e7e8q".
        if (!found || move.strMove().ends_with('q')) found = move;
    }
    return found;
}

int PuzzleGame::GetRemainCoinsCount() const {
    const auto isCoin = [](char letter) { return letter == 'c' || letter == 'C'; };
    return msCurrentQuestionState_
               ? static_cast<int>(std::ranges::count_if(msCurrentQuestionState_->strPieceFen, isCoin))
               : 0;
}

int PuzzleGame::CoinsRemainToCollectToWin() const {
    // Five coins on the board with two allowed to stay leave three to take; fewer than two still
    // gives 0.
    return std::max(0, GetRemainCoinsCount() - GetRemainCoinsToWin());
}

bool IsThisMoveAPassMove(const ChessMove& move) {
    return move.v2FromSquareInFormalCoordinates == move.v2ToSquareInFormalCoordinates;
}

bool IsStringMovePassMove(std::string_view move) {
    // A fifth character may be a promotion's letter, but "a1a12" is a move up a tall board.
    const bool hasShortSquares = move.size() == 4 || (move.size() == 5 && !std::isdigit(move[4]));
    const bool isPass = move.empty() || (hasShortSquares && move.substr(0, 2) == move.substr(2, 2));
    Log::Info((isPass ? "IsStringMovePassMove :: PASS MOVE from AI :: move = "
                      : "IsStringMovePassMove :: Not a PASS MOVE from AI :: move = ") +
              std::string(move));
    return isPass;
}

std::optional<ChessMove> PlayableReply(const MatchState& state) {
    // Both text tests come before parsing, since a pass may be empty and the text for no move is
    // not a move. A pass with longer squares, such as "a10a10", is only caught by comparing the
    // squares below.
    if (IsStringMovePassMove(state.strAIMoveMade) || ChessUtils::MeansNoMove(state.strAIMoveMade))
        return std::nullopt;
    ChessMove move;
    move.InitialiseFromLAN(state.strAIMoveMade, state.intBoardWidth, state.intBoardHeight);
    return IsThisMoveAPassMove(move) ? std::nullopt : std::optional(move);
}

}  // namespace torvik
