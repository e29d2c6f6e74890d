// Positions and moves as text. A position is a FEN on a board of up to 12 x 12, with two more letters: C for
// a coin and X for a blocker. A move is its two squares, as in e2e4 or a1a10, and perhaps a promotion letter.
// Rows count from the top, columns from file a.
#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

// A position or move that cannot be read.
struct NotationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace ChessUtils {

inline constexpr int kMaxBoardSize = 12;
inline constexpr char kEmptySquare = '.';
// What stands in place of a reply when black has no move, and on a coin board.
inline constexpr std::string_view kNoReply = "(none)";
inline constexpr std::string_view kNoMove = "no_move";

// Writes each run of empty squares as dots, and back. Fields after the placement stay as they are.
std::string FillFen(std::string_view fen);
std::string UndoFillFen(std::string_view fen);

// The placement with one character a square, top row first. Throws unless it is a rectangle of known
// letters within the size limit.
std::vector<std::string> ReadRows(std::string_view fen);

// [row, column]. Throws for a malformed square and for a rank that the board lacks.
std::array<int, 2> PosToIdx(std::string_view square, int height);
// [from-row, from-column, to-row, to-column]. Throws likewise.
std::array<int, 4> MoveToIdx(std::string_view move, int height);
std::string IdxToPos(int row, int column, int height);
std::string IdxToMove(int fromRow, int fromColumn, int toRow, int toColumn, int height);

// True for the empty text, kNoReply and kNoMove.
bool MeansNoMove(std::string_view move);

// Lifts what stands on one square onto the other: no promotion, castling or en passant.
std::string UpdateFenOnMove(std::string_view fen, std::string_view move, bool changeTurn);

void PrintBoard(std::span<const std::string> rows, std::string_view extra);

}  // namespace ChessUtils
}  // namespace torvik
