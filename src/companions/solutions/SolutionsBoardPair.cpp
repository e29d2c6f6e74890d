#include "companions/solutions/SolutionsBoardPair.h"

namespace torvik::Solutions {
namespace {

// A record of before lines were kept holds just the first move.
std::vector<std::string> LineOf(const std::optional<std::vector<std::string>>& line,
                                const std::optional<std::string>& move) {
    if (line && !line->empty()) return *line;
    return {move.value_or("")};
}

}  // namespace

// Whole numbered lines: one arrow would hide the reply and the mate that a quiet first move leads to.
void SolutionsBoardPair::OnStarted() {
    const std::string playerMove = data_.playerMove.value_or("");
    const std::vector<std::string> playerLine = LineOf(data_.playerLine, data_.playerMove);
    SolutionsBoard& yourMoveBoard = BuildBoard(view_.yourMoveBoardParent);
    view_.correctMoveBoardParent->SetActive(!data_.isSelfCorrect);
    if (data_.isSelfCorrect) {
        yourMoveBoard.SetAsCorrect();
        yourMoveBoard.ShowLines(playerLine, LineType::CORRECT);
        return;
    }
    playerMove.empty() ? yourMoveBoard.SetAsTimeout() : yourMoveBoard.SetAsIncorrect();
    if (!playerMove.empty()) yourMoveBoard.ShowLines(playerLine, LineType::INCORRECT);

    SolutionsBoard& correctMoveBoard = BuildBoard(view_.correctMoveBoardParent);
    correctMoveBoard.SetAsCorrect();
    correctMoveBoard.ShowLines(LineOf(data_.correctLine, data_.correctMove), LineType::CORRECT);
}

SolutionsBoard& SolutionsBoardPair::BuildBoard(Node& area) const {
    SolutionsBoard& board = view_.solutionBoardPrefab(area);
    board.Init(data_.fen.value_or(""));
    return board;
}

}  // namespace torvik::Solutions
