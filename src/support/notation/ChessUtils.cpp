/*
 * Reads and rewrites chess positions in FEN, and moves such as "b10c12", on boards of up to 12
 * files and ranks. FillFen writes runs of empty squares out one by one, so that a column can index
 * a row directly, and UndoFillFen packs them again. Rows count down from the top rank, so
 * converting a square needs the board's height. UpdateFenOnMove ties these steps together, and the
 * reading helpers throw NotationError on malformed input.
 */
#include "support/notation/ChessUtils.h"

#include <fmt/format.h>

#include <utility>

#include "support/Log.h"
#include "support/Text.h"

namespace torvik::ChessUtils {
namespace {

constexpr std::string_view kSquareLetters = ".KQRBNPCXkqrbnpcx";

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

std::string_view PlacementOf(std::string_view fen) {
    return fen.substr(0, fen.find(' '));
}

// Reads the square that `text` starts with and moves past it.
std::array<int, 2> TakeSquare(std::string_view& text, int height) {
    std::size_t length = 1;
    int rank = 0;
    // Stopping once the rank has passed the limit keeps a long string of digits from overflowing
    // it.
    while (length < text.size() && IsDigit(text[length]) && rank <= kMaxBoardSize) {
        rank = rank * 10 + (text[length++] - '0');
    }
    // The rank is tested first: for empty text it is still 0, so text[0] is not read. The column
    // is held to the largest board here; SquareAt checks it against the actual width.
    if (rank < 1 || rank > height || text[0] < 'a' || text[0] >= 'a' + kMaxBoardSize) {
        throw NotationError(fmt::format("Expected a square of the board at '{}'", text));
    }
    const int column = text[0] - 'a';
    text.remove_prefix(length);
    return {height - rank, column};
}

void CheckRow(std::string_view row, std::size_t width) {
    if (row.size() != width) throw NotationError("The rows of the position differ in length");
    if (const std::size_t at = row.find_first_not_of(kSquareLetters); at != std::string_view::npos) {
        throw NotationError(fmt::format("The position holds the unknown letter '{}'", row[at]));
    }
}

char& SquareAt(std::vector<std::string>& rows, int row, int column) {
    std::string& squares = rows[static_cast<std::size_t>(row)];
    if (column >= std::ssize(squares)) throw NotationError("The move names a file that the board lacks");
    return squares[static_cast<std::size_t>(column)];
}

}  // namespace

std::string FillFen(std::string_view fen) {
    const std::string_view placement = PlacementOf(fen);
    std::string filled;
    for (std::size_t at = 0; at < placement.size(); ++at) {
        const std::string_view pair = placement.substr(at, 2);
        // Two digits are tried first, so "11" means eleven empty squares, not one and one. For
        // "12" the count is 10 + '2' - '0' = 12, and ++at steps over the second digit.
        if (pair == "10" || pair == "11" || pair == "12") {
            filled.append(static_cast<std::size_t>(10 + placement[++at] - '0'), kEmptySquare);
        } else if (pair[0] >= '1' && pair[0] <= '9') {
            filled.append(static_cast<std::size_t>(pair[0] - '0'), kEmptySquare);
        } else {
            filled += pair[0];
        }
    }
    return filled.append(fen.substr(placement.size()));
}

std::string UndoFillFen(std::string_view fen) {
    const std::string_view placement = PlacementOf(fen);
    std::string packed;
    for (std::size_t at = 0; at < placement.size();) {
        int run = 0;
        // A run is cut at kMaxBoardSize, so that FillFen can read its count back as one number.
        // Without a run, one other character is copied, which also moves the loop on.
        for (; at < placement.size() && placement[at] == kEmptySquare && run < kMaxBoardSize; ++at) ++run;
        packed += run > 0 ? std::to_string(run) : std::string(1, placement[at++]);
    }
    return packed.append(fen.substr(placement.size()));
}

std::vector<std::string> ReadRows(std::string_view fen) {
    std::vector<std::string> rows = text::Split(FillFen(PlacementOf(fen)), '/');
    const std::size_t width = rows.front().size();
    if (width == 0) throw NotationError("The position has no squares");
    if (width > kMaxBoardSize || rows.size() > kMaxBoardSize) {
        throw NotationError("The position has more than 12 files or ranks");
    }
    for (const std::string& row : rows) CheckRow(row, width);
    return rows;
}

std::array<int, 2> PosToIdx(std::string_view square, int height) {
    return TakeSquare(square, height);
}

std::array<int, 4> MoveToIdx(std::string_view move, int height) {
    // This call moves `move` past its first square, so the next one reads the target: "b10c12" at
    // height 12 gives {2, 1, 0, 2}.
    const auto [fromRow, fromColumn] = TakeSquare(move, height);
    const auto [toRow, toColumn] = TakeSquare(move, height);
    return {fromRow, fromColumn, toRow, toColumn};
}

// The inverse of PosToIdx, without range checks: row 2, column 0 at height 12 is "a10".
std::string IdxToPos(int row, int column, int height) {
    const int rank = height - row;
    std::string square(1, static_cast<char>('a' + column));
    if (rank >= 10) square += static_cast<char>('0' + rank / 10);
    square += static_cast<char>('0' + rank % 10);
    return square;
}

std::string IdxToMove(int fromRow, int fromColumn, int toRow, int toColumn, int height) {
    return IdxToPos(fromRow, fromColumn, height) + IdxToPos(toRow, toColumn, height);
}

bool MeansNoMove(std::string_view move) {
    return move.empty() || move == kNoReply || move == kNoMove;
}

std::string UpdateFenOnMove(std::string_view fen, std::string_view move, bool changeTurn) {
    if (fen.empty() || MeansNoMove(move)) return std::string(fen);

    std::vector<std::string> rows = ReadRows(fen);
    const auto [fromRow, fromColumn, toRow, toColumn] = MoveToIdx(move, static_cast<int>(rows.size()));
    // The origin is emptied before the target is written, so a move onto its own square keeps the
    // piece. Whatever stood on the target is overwritten.
    const char piece = std::exchange(SquareAt(rows, fromRow, fromColumn), kEmptySquare);
    SquareAt(rows, toRow, toColumn) = piece;

    std::vector<std::string> fields = text::Split(fen, ' ');
    fields[0] = fmt::to_string(fmt::join(rows, "/"));
    // A position without a side to move stays without one, and the fields after it are carried
    // over unchanged.
    if (changeTurn && fields.size() > 1 && fields[1].size() == 1) fields[1] = fields[1] == "w" ? "b" : "w";
    return UndoFillFen(fmt::to_string(fmt::join(fields, " ")));
}

void PrintBoard(std::span<const std::string> rows, std::string_view extra) {
    // Asked first, so that the picture is not built when it would not be logged.
    if (!Log::IsEnabled(Log::Level::Ordinary)) return;
    std::string picture = "\n";
    for (const std::string& row : rows) picture += fmt::format("{}\t\n", fmt::join(row, "\t"));
    Log::Info(fmt::format("<color=yellow>ChessUtils :: board :: {} X {} :: {} :: board = {}</color>",
                          rows.empty() ? 0 : rows.front().size(), rows.size(), extra, picture));
}

}  // namespace torvik::ChessUtils
