#include "companions/solutions/SolutionsBoard.h"

#include <fmt/format.h>

#include <cctype>

#include "core/Logger.h"
#include "core/MatchWideState.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tween.h"
#include "support/Json.h"
#include "support/notation/ChessUtils.h"

namespace torvik::Solutions {
namespace {

constexpr Color greenColor = Color::Hex(0x769648);
constexpr Color redColor = Color::Hex(0xB52415);

}  // namespace

void SolutionsSquareManager::Initialize(ChessPieces piece) {
    view_.underlay->SetEnabled(false);
    SetPiece(piece);
}

void SolutionsSquareManager::SetPiece(ChessPieces piece) {
    view_.image->SetSprite(view_.spriteOfPiece(piece));
    view_.underlayBKing->SetEnabled(piece == ChessPieces::King_B);
}

void SolutionsSquareManager::SetSquareColor(bool isWhite) {
    if (!isWhite) view_.bg->SetSprite(view_.sprSquareSpriteForBlack);
}

void SolutionsSquareManager::ShowAndSetUnderlayColor(Color color) {
    view_.underlay->SetEnabled(true);
    view_.underlay->SetColor(color);
}

void SolutionsBoard::Init(const std::string& fen) {
    for (const auto& banner : {view_.incorrectYourMoveBanner, view_.correctMoveBanner, view_.timeoutBanner})
        banner->SetActive(false);
    try {
        state_ = SimpleMatchState(fen);
    } catch (const NotationError& error) {
        Logger::PrintWarning(fmt::format("SolutionsBoard :: Init :: {}", error.what()));
        view_.goChessGridCanvas->SetActive(false);
        return;
    }
    Logger::PrintInfoLog("SolutionsBoard :: Init :: SimpleMatchState from fen = " + DumpJson(state_));
    BuildSquares();
}

void SolutionsBoard::BuildSquares() {
    Node& grid = view_.goChessGridCanvas;
    grid.Grid(state_.width, grid.GetArrangement().cell);
    grid.SetScale(4 * OndrixUtils::MiniChessBoardScaleMultiplierMagicNumber /
                  static_cast<float>(std::max(state_.width, state_.height)));

    const int count = state_.width * state_.height;
    for (int i = 0; i < count; ++i) {
        SolutionsSquareManager& square = view_.PrefabForChessSquare(grid);
        square.SetSquareColor((i % state_.width + i / state_.width) % 2 == 0);
        square.Initialize(OndrixUtils::FenAlphaPieceToEnum(state_.pieceFen[static_cast<std::size_t>(i)]));
        tween::ShakeScale(square.GetNode(), 0.25F, {.strength = 0.25F, .randomness = 0})
            .SetDelay(OndrixUtils::floatTotalBoardPresentationAnimationDuration * static_cast<float>(i) /
                      static_cast<float>(count));
        squares_.emplace_back(square);
    }
}

void SolutionsBoard::ShowLine(const std::string& move, LineType type) {
    if (move.empty() || squares_.empty()) return;
    try {
        DrawLine(type == LineType::CORRECT ? view_.correctLine : view_.incorrectLine, move, type);
    } catch (const NotationError& error) {
        Logger::PrintWarning(fmt::format("SolutionsBoard :: ShowLine :: {}", error.what()));
    }
}

void SolutionsBoard::ShowLines(const std::vector<std::string>& moves, LineType type) {
    if (moves.size() < 2) return ShowLine(moves.empty() ? "" : moves.front(), type);
    if (squares_.empty()) return;
    std::string position = state_.fen;
    try {
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (i > 0) position = ChessUtils::UpdateFenOnMove(position, moves[i - 1], false);
            if (moves[i].empty()) continue;
            const auto [row, column, toRow, toColumn] = ChessUtils::MoveToIdx(moves[i], state_.height);
            const std::vector<std::string> rows = ChessUtils::ReadRows(position);
            const bool isReply = std::islower(static_cast<unsigned char>(rows.at(row).at(column))) != 0;
            const LineType shown = isReply ? LineType::REPLY : type;
            Line& line = i > 0                       ? view_.makeLine(shown)
                         : type == LineType::CORRECT ? *view_.correctLine
                                                     : *view_.incorrectLine;
            DrawLine(line, moves[i], shown);
            // Beside the middle of its arrow, which it would hide on a short move.
            const Vec2 start = line.Points().front();
            const Vec2 end = line.Points().back();
            const Vec2 across =
                end == start ? Vec2{} : Vec2{start.y - end.y, end.x - start.x} / (end - start).Length();
            const float cell = GetSquare(row, column).GetNode().Size().x;
            view_.numberMove(line, static_cast<int>(i) + 1, shown)
                .SetLocalPosition((start + end) / 2 + across * (0.42F * cell));
        }
    } catch (const std::exception& error) {
        Logger::PrintWarning(fmt::format("SolutionsBoard :: ShowLines :: {}", error.what()));
    }
}

void SolutionsBoard::DrawLine(Line& line, const std::string& move, LineType type) {
    const auto [fromRow, fromColumn, toRow, toColumn] = ChessUtils::MoveToIdx(move, state_.height);
    SolutionsSquareManager& from = GetSquare(fromRow, fromColumn);
    SolutionsSquareManager& to = GetSquare(toRow, toColumn);
    const Vec2 start = from.GetNode().LocalPosition();
    const Vec2 end = to.GetNode().LocalPosition();
    const Vec2 way = end - start;
    Logger::PrintInfoLog(
        fmt::format("SolutionsBoard :: ShowLine :: move = {0} :: [{1},{2}] -> [{3},{4}] :: squareSize = {5} "
                    ":: fromLocal = ({6}, {7}) :: toLocal = ({8}, {9}) :: dist = {10} :: angle = {11}",
                    move, fromRow, fromColumn, toRow, toColumn, to.GetNode().Size().x, start.x, start.y,
                    end.x, end.y, way.Length(), std::atan2(way.y, way.x) / Radians(1) - 90));

    line.GetNode().SetScale(view_.goChessGridCanvas->Scale());
    // It sets out from the piece's edge, so as not to hide it.
    const float clearance = way == Vec2{} ? 0 : 0.36F * from.GetNode().Size().x / way.Length();
    line.SetPoints({start + way * clearance, end});
    // The player's squares keep their colour under a reply.
    if (type == LineType::REPLY) return;
    from.ShowAndSetUnderlayColor(type == LineType::CORRECT ? greenColor : redColor);
    to.ShowAndSetUnderlayColor(type == LineType::CORRECT ? greenColor : redColor);
}

SolutionsSquareManager& SolutionsBoard::GetSquare(int row, int column) const {
    if (row < 0 || row >= state_.height || column < 0 || column >= state_.width)
        throw NotationError("The square is off the board");
    return squares_[static_cast<std::size_t>(column + row * state_.width)];
}

void SolutionsBoardResizer::OnStarted() {
    const int ratio = static_cast<int>(Screen::PixelSize().y / Screen::PixelSize().x);
    if (ratio <= 2) GetNode().SetScale(0.68F);
    Logger::PrintInfoLog(
        fmt::format("SolutionsBoardResizer :: Start :: ratio = {0} :: percent = {1} :: scale = {2}", ratio,
                    (ratio - 1.3333334) / 0.6666666, GetNode().Scale().x));
}

}  // namespace torvik::Solutions
