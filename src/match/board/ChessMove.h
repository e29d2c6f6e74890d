// One move, both as text and as two points of the board's grid. Whatever cannot be read, or lies off the
// board, throws a NotationError.
#pragma once

#include <string>
#include <string_view>

namespace torvik {

// x is the file from a, y the row from the top: on 8 x 8, a8 is (0, 0) and h1 is (7, 7).
struct GridPoint {
    int x = 0;
    int y = 0;

    bool operator==(const GridPoint&) const = default;
};

struct ChessMove {
    void InitialiseFromLAN(std::string_view move, int width, int height);
    // The text gets no promotion letter: pawns keep their shape on this board.
    void InitializeFromCoordinates(int startX, int startY, int endX, int endY, bool isWhiteOnTop, int width,
                                   int height);

    const std::string& strMove() const { return strMoveAsLongAlgebraicNotation; }

    std::string GetLongAlgebraicNotationSquareFromCoordinates(GridPoint point) const;
    // (-1, -1) for an empty text. Notes in boolIsPromotionHappening whether a piece letter follows the rank.
    GridPoint GetCoordinateSquareFromLongAlgebraicNotation(std::string_view square);
    GridPoint FlipSquareCoordinates(GridPoint point) const;
    static char GetFileFromInt(int column);

    GridPoint v2FromSquareInFormalCoordinates;
    GridPoint v2ToSquareInFormalCoordinates;
    // Width and height.
    GridPoint v2BoardDimensions;
    bool boolIsPromotionHappening = false;
    bool boolIsWhiteOnTopOnThisDevice = false;
    std::string strMoveAsLongAlgebraicNotation;
};

}  // namespace torvik
