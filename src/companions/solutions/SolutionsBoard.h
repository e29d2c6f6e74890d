// A small, still board that shows a position of a puzzle with one move drawn on it. Stored battles feed it,
// so a position or a move that cannot be read is logged and left out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "companions/solutions/SimpleMatchState.h"
#include "engine/draw/Image.h"
#include "engine/draw/Line.h"
#include "match/board/ChessPieces.h"

namespace torvik::Solutions {

// A reply is the board's move in a line of the player's or of a solution.
enum class LineType { CORRECT, INCORRECT, REPLY };

class SolutionsSquareManager final : public Component {
public:
    struct View {
        Ref<Image> bg;
        Ref<Image> underlayBKing;
        Ref<Image> underlay;
        Ref<Image> image;
        // A light square keeps the picture it comes with.
        Sprite sprSquareSpriteForBlack;
        Sprite (*spriteOfPiece)(ChessPieces) = nullptr;
    };

    explicit SolutionsSquareManager(View view) : view_(std::move(view)) {}

    void Initialize(ChessPieces piece);
    void SetPiece(ChessPieces piece);
    void SetSquareColor(bool isWhite);
    void ShowAndSetUnderlayColor(Color color);

private:
    View view_;
};

class SolutionsBoard final : public Component {
public:
    struct View {
        // Its arrangement gives the cell size.
        Ref<Node> goChessGridCanvas;
        std::function<SolutionsSquareManager&(Node& grid)> PrefabForChessSquare;
        Ref<Node> incorrectYourMoveBanner;
        Ref<Node> correctMoveBanner;
        Ref<Node> timeoutBanner;
        // Both lie over the grid, as do those made for the later moves of a line.
        Ref<Line> correctLine;
        Ref<Line> incorrectLine;
        std::function<Line&(LineType)> makeLine;
        // A number on a line of several moves, which the board sets on the middle of its move.
        std::function<Node&(Line& line, int number, LineType)> numberMove;
    };

    explicit SolutionsBoard(View view) : view_(std::move(view)) {}

    void Init(const std::string& fen);
    void SetAsCorrect() { view_.correctMoveBanner->SetActive(true); }
    void SetAsIncorrect() { view_.incorrectYourMoveBanner->SetActive(true); }
    void SetAsTimeout() { view_.timeoutBanner->SetActive(true); }

    // An empty move draws nothing.
    void ShowLine(const std::string& move, LineType type);
    void ShowCorrectLine(const std::string& move) { ShowLine(move, LineType::CORRECT); }
    void ShowIncorrectLine(const std::string& move) { ShowLine(move, LineType::INCORRECT); }
    // Each move of a line from the board's position, played out in turn so that a reply is told by its piece.
    void ShowLines(const std::vector<std::string>& moves, LineType type);

    // Throws for a square that the board lacks.
    SolutionsSquareManager& GetSquare(int row, int column) const;

private:
    void BuildSquares();
    void DrawLine(Line& line, const std::string& move, LineType type);

    View view_;
    SimpleMatchState state_;
    std::vector<Ref<SolutionsSquareManager>> squares_;
};

// Shrinks the review's boards on all but the tallest screens, so that two fit one above the other.
class SolutionsBoardResizer final : public Component {
    void OnStarted() override;
};

}  // namespace torvik::Solutions
