#include "companions/solutions/SolutionsBoardPair.h"

namespace torvik::Solutions {

void SolutionsBoardPair::OnStarted() {
    const std::string playerMove = data_.playerMove.value_or("");
    SolutionsBoard& yourMoveBoard = BuildBoard(view_.yourMoveBoardParent);
    view_.correctMoveBoardParent->SetActive(!data_.isSelfCorrect);
    if (data_.isSelfCorrect) {
        yourMoveBoard.SetAsCorrect();
        yourMoveBoard.ShowCorrectLine(playerMove);
        return;
    }
    playerMove.empty() ? yourMoveBoard.SetAsTimeout() : yourMoveBoard.SetAsIncorrect();
    yourMoveBoard.ShowIncorrectLine(playerMove);

    SolutionsBoard& correctMoveBoard = BuildBoard(view_.correctMoveBoardParent);
    correctMoveBoard.SetAsCorrect();
    correctMoveBoard.ShowCorrectLine(data_.correctMove.value_or(""));
}

SolutionsBoard& SolutionsBoardPair::BuildBoard(Node& area) const {
    SolutionsBoard& board = view_.solutionBoardPrefab(area);
    board.Init(data_.fen.value_or(""));
    return board;
}

}  // namespace torvik::Solutions
