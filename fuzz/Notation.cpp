// Positions and moves as the board notation reads them: a position on the first line, then moves, one a line.
// Both readers are tried, the coin board's and that of true chess, and what each gives must read back the
// same.
#include "backend/chess/ChessMoveServer.h"
#include "backend/chess/LegalMoves.h"
#include "backend/chess/Position.h"
#include "companions/boosters/HintRules.h"
#include "fuzz/FuzzInput.h"
#include "match/board/MatchState.h"
#include "support/Json.h"
#include "support/Text.h"
#include "support/notation/ChessUtils.h"
#include "support/notation/Generator.h"

namespace torvik::fuzz {
namespace {

using Rows = std::vector<std::string>;

std::optional<Rows> TryRows(std::string_view fen) {
    try {
        return ChessUtils::ReadRows(fen);
    } catch (const NotationError&) {
        return std::nullopt;
    }
}

// A move that reads is a pair of squares on the board, which lifting a piece leaves a board of the same
// shape.
void PlayOnBoard(std::string_view fen, const Rows& rows, std::string_view move) {
    const int height = static_cast<int>(rows.size());
    std::array<int, 4> squares{};
    try {
        squares = ChessUtils::MoveToIdx(move, height);
    } catch (const NotationError&) {
        return;
    }
    const auto [fromRow, fromColumn, toRow, toColumn] = squares;
    Require(ChessUtils::MoveToIdx(ChessUtils::IdxToMove(fromRow, fromColumn, toRow, toColumn, height),
                                  height) == squares,
            "a move's squares write and read back");
    const int width = static_cast<int>(rows.front().size());
    if (fromColumn >= width || toColumn >= width) return;
    const std::optional<Rows> after = TryRows(ChessUtils::UpdateFenOnMove(fen, move, true));
    Require(after && after->size() == rows.size() && after->front().size() == rows.front().size(),
            "a move keeps the board's shape");
}

void CoinBoard(std::string_view fen, std::span<const std::string_view> moves) {
    const std::optional<Rows> rows = TryRows(fen);
    if (!rows) return;
    const std::string filled = ChessUtils::FillFen(fen);
    Require(ChessUtils::FillFen(ChessUtils::UndoFillFen(filled)) == filled, "filling a position is undone");
    Require(TryRows(ChessUtils::UndoFillFen(filled)) == rows, "an unfilled position reads the same");
    for (const std::string& move : ChessUtils::Generator(fen).Generate()) PlayOnBoard(fen, *rows, move);
    for (const std::string_view move : moves) PlayOnBoard(fen, *rows, move);
}

void Chess(std::string_view fen, std::span<const std::string_view> moves) {
    chess::Position position;
    try {
        position = chess::Position::FromFen(fen);
    } catch (const NotationError&) {
        return;
    }
    const std::string written = position.Fen();
    Require(chess::Position::FromFen(written).Fen() == written, "a position writes and reads back");
    const std::vector<chess::Move> legal = LegalMoves(position);
    Require(IsCheckmate(position) == (legal.empty() && position.IsInCheck()), "mate is check with no move");
    for (const chess::Move move : legal) {
        Require(chess::Move::FromText(move.Text()) == move, "a move writes and reads back");
        const chess::Position after = position.After(move);
        Require(after.IsSound() && !after.IsInCheck(position.SideToMove()),
                "a legal move leaves a sound board");
        chess::Position::FromFen(after.Fen());
    }
    for (const std::string_view text : moves) {
        try {
            const chess::Move move = chess::Move::FromText(text);
            if (IsLegal(position, move))
                Require(std::ranges::count(legal, move) == 1, "a legal move is listed");
        } catch (const NotationError&) {
        }
    }
}

// What the server answers, the game must be able to show.
void Digest(const Json& reply) {
    try {
        reply.get<MatchState>().DigestFreshData();
    } catch (const std::exception&) {
        Require(false, "the game reads every reply of the chess-move server");
    }
}

// The server's side: a new game and the first move, each answered or turned down as a bad request.
void Server(std::string_view fen, std::span<const std::string_view> moves) {
    backend::ChessMoveServer server;
    try {
        const Json game = server.NewGame(fen);
        Digest(game);
        if (!moves.empty())
            Digest(server.PlayABotMove(game.at("uuidGameId").get<std::string>(), moves.front()));
    } catch (const backend::ChessRequestError& error) {
        Require(error.status == 400, "a bad position or move is a bad request");
    }
}

// A hint over a puzzle's lists: the first move is the winning one, the others are on offer.
void Hint(std::string_view fen, std::span<const std::string_view> moves) {
    if (!TryRows(fen) || moves.empty()) return;
    const std::vector<std::string> winning{std::string(moves.front())};
    const std::vector<std::string> legal(moves.begin(), moves.end());
    HintMoves hint;
    try {
        hint = ChooseHintMoves(fen, legal, winning, [](std::size_t count) { return count - 1; });
    } catch (const NotationError&) {
        return;
    }
    const auto isListed = [&](const std::string& shown) {
        return shown.empty() || std::ranges::count(moves | std::views::transform(text::Trim), shown) > 0;
    };
    Require(isListed(hint.bestMove) && isListed(hint.secondBestMove), "a hint shows a listed move");
}

}  // namespace
}  // namespace torvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    torvik::fuzz::FuzzInput input(data, size);
    const std::string_view fen = input.Part();
    std::vector<std::string_view> moves;
    while (!input.IsEmpty() && moves.size() < 8) moves.push_back(input.Part());
    torvik::fuzz::CoinBoard(fen, moves);
    torvik::fuzz::Chess(fen, moves);
    torvik::fuzz::Server(fen, moves);
    torvik::fuzz::Hint(fen, moves);
    return 0;
}
