/*
 * Turns a move between its text, such as e2e4, and two grid points, in both directions.
 * InitialiseFromLAN reads the text and InitializeFromCoordinates writes it; both store the board
 * size first, because the square conversions count rows from it. Rows run down from the top while
 * ranks run up from the bottom, so each conversion subtracts from the height. Only writing heeds
 * white being on top; reading ignores that flag.
 */
#include "match/board/ChessMove.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

#include "match/board/ChessPieces.h"
#include "support/Log.h"
#include "support/Text.h"
#include "support/notation/ChessUtils.h"

namespace torvik {
namespace {

// Accepts the text only if the whole of it is a number, so 4x and an empty text throw. A minus
// sign is let through: -1 comes back as -1 and fails the caller's range check.
int ReadRank(std::string_view digits) {
    int rank = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, rank);
    if (error != std::errc() || stop != end) throw NotationError(fmt::format("'{}' is not a rank", digits));
    return rank;
}

}  // namespace

void ChessMove::InitialiseFromLAN(std::string_view move, int width, int height) {
    v2BoardDimensions = {width, height};
    if (width == 0 || height == 0) throw NotationError("Board cannot be of 0 dimensions");
    if (move.size() <= 3)
        throw NotationError("ERROR: Invalid LAN move given to digest. Length is too small.");

    // A digit in third place means a two-digit rank. In a10b11 it is the 0, so the squares are a10
    // and b11; in e2e4 it is the second e, so they are e2 and e4.
    const std::size_t fromLength = std::isdigit(static_cast<unsigned char>(move[2])) ? 3 : 2;
    v2FromSquareInFormalCoordinates =
        GetCoordinateSquareFromLongAlgebraicNotation(move.substr(0, fromLength));
    // The destination is read last so that boolIsPromotionHappening ends up describing it: each
    // read of a square overwrites the flag, and e7e8q leaves it true.
    v2ToSquareInFormalCoordinates = GetCoordinateSquareFromLongAlgebraicNotation(move.substr(fromLength));
    if (v2FromSquareInFormalCoordinates.x < 0 || v2ToSquareInFormalCoordinates.x < 0) {
        throw NotationError(fmt::format("The move '{}' lacks a square", move));
    }
    strMoveAsLongAlgebraicNotation = move;
}

void ChessMove::InitializeFromCoordinates(int startX, int startY, int endX, int endY, bool isWhiteOnTop,
                                          int width, int height) {
    v2FromSquareInFormalCoordinates = {startX, startY};
    v2ToSquareInFormalCoordinates = {endX, endY};
    v2BoardDimensions = {width, height};
    boolIsWhiteOnTopOnThisDevice = isWhiteOnTop;
    boolIsPromotionHappening = false;
    strMoveAsLongAlgebraicNotation = GetLongAlgebraicNotationSquareFromCoordinates({startX, startY});
    strMoveAsLongAlgebraicNotation += GetLongAlgebraicNotationSquareFromCoordinates({endX, endY});
}

std::string ChessMove::GetLongAlgebraicNotationSquareFromCoordinates(GridPoint point) const {
    if (v2BoardDimensions.x == 0 || v2BoardDimensions.y == 0) {
        throw NotationError("ERROR: Board cannot be of 0 dimensions. Seriously.");
    }
    // The point is a copy, so the stored squares stay as given and only the text is turned. On 8 x
    // 8, (4, 6) reads e2, or d7 with white on top.
    if (boolIsWhiteOnTopOnThisDevice) point = FlipSquareCoordinates(point);
    return GetFileFromInt(point.x) + std::to_string(v2BoardDimensions.y - point.y);
}

GridPoint ChessMove::GetCoordinateSquareFromLongAlgebraicNotation(std::string_view square) {
    square = text::Trim(square);
    if (square.empty()) return {-1, -1};
    if (square.size() < 2) {
        throw NotationError(
            "ERROR: A square cannot be expressed in LAN in under 2 characters, yet the input passed was less "
            "than 2 characters");
    }
    boolIsPromotionHappening = std::isalpha(static_cast<unsigned char>(square.back())) != 0;
    if (boolIsPromotionHappening) {
        OndrixUtils::ChessPiecesCharsToEnums(square.back());  // Throws unless it names a piece.
        square.remove_suffix(1);
    }
    const int rank = ReadRank(square.substr(1));
    const int file = square.front() - 'a';
    if (file < 0 || file >= ChessUtils::kMaxBoardSize) {
        throw NotationError("ERROR: There is only support for up to 12 Files now");
    }
    if (file >= v2BoardDimensions.x || rank < 1 || rank > v2BoardDimensions.y) {
        throw NotationError(fmt::format("The square '{}' is off the board", square));
    }
    return {file, v2BoardDimensions.y - rank};
}

// A half turn of the board, so applying it twice gives the point back.
GridPoint ChessMove::FlipSquareCoordinates(GridPoint point) const {
    return {v2BoardDimensions.x - 1 - point.x, v2BoardDimensions.y - 1 - point.y};
}

char ChessMove::GetFileFromInt(int column) {
    Log::Info(fmt::format("intColumn: {}", column));
    if (column < 0 || column >= ChessUtils::kMaxBoardSize) {
        throw NotationError("ERROR: The coordinates are out of bounds. Max supported board size is 12x12");
    }
    return static_cast<char>('a' + column);
}

}  // namespace torvik
