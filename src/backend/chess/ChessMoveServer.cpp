/*
 * Keeps running games in memory as a position text and a board type, and works everything else out
 * afresh for each request. Both entry points build a complete Turn first, by the chess or the coin
 * rules, then store its position and turn it into JSON. A NotationError from any step below
 * becomes a ChessRequestError with status 400.
 */
#include "backend/chess/ChessMoveServer.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>

#include "backend/chess/LegalMoves.h"
#include "backend/chess/Search.h"
#include "support/Json.h"
#include "support/Text.h"
#include "support/notation/ChessUtils.h"
#include "support/notation/Generator.h"

namespace torvik::backend {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr std::size_t kLongestFen = 256;
constexpr std::string_view kRunning = "*";

// How a game stands with the player to move.
struct Turn {
    std::string fen;
    std::vector<std::string> legalMoves;
    std::string_view result = kRunning;
    // Empty for a new game, since nothing has been answered yet.
    std::string reply;
};

// Searches only up to the first space, so letters in the later fields cannot be taken for pieces.
bool PlacementHolds(std::string_view fen, std::string_view letters) {
    return fen.substr(0, fen.find(' ')).find_first_of(letters) != std::string_view::npos;
}

// With no legal move left, the side to move has lost if it is in check and has drawn if not.
Turn ChessTurn(const chess::Position& position) {
    Turn turn{.fen = position.Fen()};
    for (const chess::Move move : LegalMoves(position)) turn.legalMoves.push_back(move.Text());
    if (turn.legalMoves.empty()) {
        turn.result = !position.IsInCheck()                   ? "1/2-1/2"
                      : position.SideToMove() == chess::Black ? "1-0"
                                                              : "0-1";
    }
    return turn;
}

Turn PlayChess(std::string_view fen, std::string_view moveText) {
    const chess::Position before = chess::Position::FromFen(fen);
    const chess::Move move = chess::Move::FromText(moveText);
    if (!IsLegal(before, move)) throw NotationError("The move is not legal");

    const chess::Position after = before.After(move);
    // Without a reply, the turn describes the position straight after the player's move.
    const std::optional<chess::Move> reply = BestDefence(after);
    Turn turn = ChessTurn(reply ? after.After(*reply) : after);
    turn.reply = reply ? reply->Text() : ChessUtils::kNoReply;
    return turn;
}

Turn CoinTurn(std::string_view fen) {
    if (text::Split(fen, ' ').size() < 3) throw NotationError("The position has fewer than three fields");
    Turn turn{.fen = std::string(fen), .legalMoves = ChessUtils::Generator(fen).Generate()};
    // This test comes before the one for an empty move list, so taking the last coin wins even if
    // no move is left. Clearing the list makes PlayCoins refuse further moves. A board that starts
    // with blockers but no coins is won at once.
    if (!PlacementHolds(fen, "cC")) {
        turn.result = "1-0";
        turn.legalMoves.clear();
    } else if (turn.legalMoves.empty()) {
        turn.result = "0-1";
    }
    return turn;
}

// The board makes no move of its own here, so the turn after the player's move is the player's
// again.
Turn PlayCoins(std::string_view fen, std::string_view move) {
    if (std::ranges::count(CoinTurn(fen).legalMoves, move) == 0) throw NotationError("The move is not legal");
    Turn turn = CoinTurn(ChessUtils::UpdateFenOnMove(fen, move, false));
    turn.reply = ChessUtils::kNoMove;
    return turn;
}

Json ToJson(const Turn& turn, std::string_view gameId) {
    return {{"listLegalMovesLAN", turn.legalMoves},
            {"strAIMoveMade", turn.reply},
            {"strSimpleFen", turn.fen},
            {"boolIsGameOver", turn.result != kRunning},
            {"strGameResultWhite", turn.result},
            {"uuidGameId", gameId}};
}

// The id is all that keeps one client out of another's game.
std::string NewGameId() {
    // Must succeed before the first random bytes are drawn; repeated calls are harmless, and only
    // a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("There is no source of random numbers");
    std::array<unsigned char, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    // The format applies to each byte, so 10 becomes "0a" and the id has 32 digits.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

Json ChessMoveServer::NewGame(std::string_view fen) try {
    if (fen.size() > kLongestFen) throw NotationError("The position is too long");
    const bool isCoinBoard = PlacementHolds(fen, "cCxX");
    // Worked out before anything is stored, so a refused position leaves no game behind.
    const Turn turn = isCoinBoard ? CoinTurn(fen) : ChessTurn(chess::Position::FromFen(fen));

    // Each id goes into both the queue and the map, and the oldest leaves both, so the front of
    // the queue always names a stored game.
    const std::string id = idsByAge_.emplace_back(NewGameId());
    games_.emplace(id, Game{turn.fen, isCoinBoard});
    if (games_.size() > maxGames_) {
        games_.erase(idsByAge_.front());
        idsByAge_.pop_front();
    }
    return ToJson(turn, id);
} catch (const NotationError& error) {
    throw ChessRequestError(kBadRequest, error.what());
}

Json ChessMoveServer::PlayABotMove(std::string_view gameId, std::string_view move) try {
    const auto found = games_.find(gameId);
    // This error is not a NotationError, so it passes the handler below with its 404 intact.
    if (found == games_.end()) throw ChessRequestError(kNotFound, "There is no such game");

    Game& game = found->second;
    const Turn turn = game.isCoinBoard ? PlayCoins(game.fen, move) : PlayChess(game.fen, move);
    // Reached only once the move has been accepted and answered; a refused move leaves the game as
    // it was.
    game.fen = turn.fen;
    return ToJson(turn, gameId);
} catch (const NotationError& error) {
    throw ChessRequestError(kBadRequest, error.what());
}

}  // namespace torvik::backend
