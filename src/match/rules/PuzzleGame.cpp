#include "match/rules/PuzzleGame.h"

#include <algorithm>
#include <stdexcept>

namespace torvik {

void PuzzleGame::Start(MatchState state) {
    state.DigestFreshData();
    if (state.strCurrentTurn != "w") throw std::runtime_error("The puzzle does not have white to move");
    if (!puzzle_.IsCoinsCollect() && state.listCMLegalMoves.empty()) {
        throw std::runtime_error("The puzzle has no legal moves");
    }
    if (fenHistory_.empty()) fenHistory_.push_back(state.strSimpleFen);
    uuidGameID_ = state.uuidGameId;
    strLastExecuteMoveByPlayer_.reset();
    state_ = std::move(state);
}

void PuzzleGame::TakeReply(MatchState state) {
    state.DigestFreshData();
    if (state.intBoardWidth != state_.value().intBoardWidth || state.intBoardHeight != state_->intBoardHeight) {
        throw std::runtime_error("The reply is for a board of another size");
    }
    fenHistory_.push_back(state.strSimpleFen);
    state_ = std::move(state);
}

void PuzzleGame::RecordPlayerMove(const std::string& move) {
    ++intTotalPlayerMoves_;
    movesList_.push_back(move);
    strLastExecuteMoveByPlayer_ = move;
}

std::string PuzzleGame::TakeBack() {
    intTotalPlayerMoves_ = puzzle_.IsCoinsCollect() ? std::max(0, intTotalPlayerMoves_ - 1) : 0;
    fenHistory_.resize(std::min<std::size_t>(fenHistory_.size(), intTotalPlayerMoves_ + 1));
    return fenHistory_.empty() ? puzzle_.startFen : fenHistory_.back();
}

std::optional<ChessMove> PuzzleGame::FindLegalMove(GridPoint from, GridPoint to) const {
    if (!state_ || from == to) return std::nullopt;
    std::optional<ChessMove> found;
    for (const ChessMove& move : state_->listCMLegalMoves) {
        if (move.v2FromSquareInFormalCoordinates != from || move.v2ToSquareInFormalCoordinates != to) continue;
        if (puzzle_.IsWinningMove(move.strMove())) return move;
        if (!found || move.strMove().ends_with('q')) found = move;
    }
    return found;
}

int PuzzleGame::GetRemainCoinsCount() const {
    const auto isCoin = [](char letter) { return letter == 'c' || letter == 'C'; };
    return state_ ? static_cast<int>(std::ranges::count_if(state_->strPieceFen, isCoin)) : 0;
}

int PuzzleGame::CoinsRemainToCollectToWin() const {
    return std::max(0, GetRemainCoinsCount() - puzzle_.remainCoinsToWin);
}

}  // namespace torvik
