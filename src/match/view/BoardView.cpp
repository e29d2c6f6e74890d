// The squares: making them, finding them and marking them.
#include "match/view/BoardView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/MatchWideState.h"
#include "core/sound/Sounds.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "support/Log.h"
#include "support/Text.h"
#include "support/notation/ChessUtils.h"

namespace torvik {
namespace {

constexpr float kFrameWidth = 25;
constexpr float kGhostDelayPerSquare = 0.06F;

// The string holds one character per square, row by row: on a board 8 wide, point 4,1 is character
// 12. A string too short for the point throws.
ChessPieces PieceAt(const MatchState& state, GridPoint point) {
    return OndrixUtils::FenAlphaPieceToEnum(state.strPieceFen.at(point.x + point.y * state.intBoardWidth));
}

Vec2 AsVector(GridPoint point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

// Clears the old board first, which also hides the frame, so the frame is shown after that. The
// squares must be added row by row, because FindSquareManagerAtCoordinates computes their index
// from the point.
void BoardView::Build(const MatchState& state) {
    DestroyChessGridCanvas();
    ShowFrame(1);
    size_ = {state.intBoardWidth, state.intBoardHeight};
    // Even, so that squares are whole pixels in a window of half the canvas's size.
    const float room = GetNode().Size().x - 2 * kFrameWidth;
    // The longer side decides. With 750 of room and 8 squares, 750 / 16 is rounded down to 46, and
    // a square is 92 wide.
    squareSize_ = 2 * std::floor(room / static_cast<float>(2 * std::max(size_.x, size_.y)));
    Log::Info(fmt::format("msCurrentMatchState.intBoardWidth: {}", size_.x));

    Node& grid = view_.goChessGridCanvas->Grid(size_.x, {squareSize_, squareSize_});
    const int count = size_.x * size_.y;
    const float delayStep =
        OndrixUtils::floatTotalBoardPresentationAnimationDuration / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const GridPoint point{i % size_.x, i / size_.x};
        ChessSquareManager& square = view_.addSquare(grid, squareSize_, (point.x + point.y) % 2 == 0);
        square.Initialize(point, PieceAt(state, point));
        // The squares appear one after another in row order, the last starting one step before the
        // full duration is over.
        square.AnimateEntrance(delayStep * static_cast<float>(i));
        arrGoChessSquares_.emplace_back(square);
    }
    OndrixUtils::PlaySoundFX("sfxChessBoardShown");
}

// Sets all the squares, changed or not, after ending the board's tweens and taking off the last
// move's marks.
void BoardView::ResetPieces(const MatchState& state) {
    Settle();
    goLastMoveHighlighter_.OnRetryMove();
    for (const auto& square : arrGoChessSquares_) square->SetPiece(PieceAt(state, square->Position()));
}

// Touches just the squares whose piece differs, so that the others are not disturbed after a
// landing.
void BoardView::CatchUpWith(const MatchState& state) {
    for (const auto& square : arrGoChessSquares_) {
        const ChessPieces piece = PieceAt(state, square->Position());
        if (piece != square->cpCurrentPiece()) square->SetPiece(piece);
    }
}

void BoardView::DestroyChessGridCanvas() {
    // Must come before the squares are destroyed: the flight would otherwise land later on a board
    // that is cleared or rebuilt, and look for its square there.
    CancelReply();
    view_.goChessGridCanvas->DestroyChildren();
    arrGoChessSquares_.clear();
    ShowFrame(0);
}

void BoardView::ShowFrame(float alpha) {
    for (const auto& image : {view_.boardBorder, view_.backing}) {
        image->SetEnabled(alpha > 0);
        image->SetAlpha(alpha);
    }
}

bool BoardView::Contains(GridPoint point) const {
    return IsBuilt() && point.x >= 0 && point.x < size_.x && point.y >= 0 && point.y < size_.y;
}

// Rows count downwards while the node's y axis points up, hence the negative factor. On an 8 by 8
// board with squares of 92, point 0,0 lies 3.5 squares from the middle, at -322,322 before the
// change to world space.
Vec2 BoardView::CenterOf(GridPoint point) const {
    const Vec2 fromMiddle = AsVector(point) - (AsVector(size_) - Vec2{1, 1}) / 2;
    return GetNode().ToWorld().Apply(fromMiddle * Vec2{squareSize_, -squareSize_});
}

// The frame counts as part of the board, so a point up to kFrameWidth outside the squares is still
// within.
bool BoardView::IsWithinBoardArea(Vec2 world) const {
    const Vec2 half = AsVector(size_) * (squareSize_ / 2);
    return IsBuilt() &&
           Rect{-half, half}.Grown(kFrameWidth).Contains(GetNode().ToWorld().Inverse().Apply(world));
}

std::optional<GridPoint> BoardView::SquareAt(Vec2 world) const {
    if (!IsWithinBoardArea(world)) return std::nullopt;
    const Vec2 half = AsVector(size_) * (squareSize_ / 2);
    const Vec2 local = GetNode().ToWorld().Inverse().Apply(world);
    // The clamp gives a point on the frame to the nearest edge square. With 8 squares of 92, a
    // local x of 380 gives 748 / 92, cut to 8, which becomes column 7.
    return GridPoint{std::clamp(static_cast<int>((half.x + local.x) / squareSize_), 0, size_.x - 1),
                     std::clamp(static_cast<int>((half.y - local.y) / squareSize_), 0, size_.y - 1)};
}

ChessSquareManager& BoardView::FindSquareManagerAtCoordinates(GridPoint point) const {
    if (!Contains(point)) {
        throw std::out_of_range(
            "ERROR: Couldn't find a square for a coordinate position. In production this usually indicates a "
            "screw up in the logic somewhere");
    }
    return *arrGoChessSquares_[point.x + point.y * size_.x];
}

// The board's own notation, files past h and ranks past 9 too: else a hint on a wide board would mark a1.
GridPoint BoardView::ConvertChessPositionToChessTile(std::string_view square) const {
    // Text that cannot be read is logged by ReadSquare and ends up as a default point here; a
    // caller that has to tell the difference needs ReadSquare itself.
    return ReadSquare(square).value_or(GridPoint{});
}

// Capital letters are accepted. Text fails in two ways, by a NotationError or by a negative x, and
// both end in the same log line and an empty result.
std::optional<GridPoint> BoardView::ReadSquare(std::string_view square) const {
    try {
        ChessMove reader{.v2BoardDimensions = size_};
        const GridPoint point = reader.GetCoordinateSquareFromLongAlgebraicNotation(text::ToLower(square));
        if (point.x >= 0) return point;
    } catch (const NotationError&) {
        // Reported below, like the empty text.
    }
    Log::Error(fmt::format("Cannot covert to xy coodinates , Invalid Position : {}", square));
    return std::nullopt;
}

// Marks the square for the two known colours; another colour just gets the position. The result is
// CenterOf's, in world space, or a default vector for a point off the board, where nothing is
// marked.
Vec2 BoardView::ConvertTileToLocalPositionOnBoard(std::string_view colour, GridPoint point) {
    if (!Contains(point)) return {};
    if (colour == "green") FindSquareManagerAtCoordinates(point).SetHintMark(view_.hintHighlightSpriteGreen);
    if (colour == "white") FindSquareManagerAtCoordinates(point).SetHintMark(view_.hintHighlightSpriteWhite);
    return CenterOf(point);
}

void BoardView::ResetHintColorsOnBoard() {
    for (const auto& square : arrGoChessSquares_) square->SetHintMark({});
}

// The ghosts spread outwards from the piece, later the farther they are: a target 2 squares
// straight ahead waits 0.12 seconds, and one 3 across and 4 up waits 0.3. The piece's own square
// is marked only if it has a move, so a piece without one shows nothing.
void BoardView::ShowPossibleMoves(const MatchState& state, GridPoint from) {
    for (const ChessMove& move : state.listCMLegalMoves) {
        const GridPoint to = move.v2ToSquareInFormalCoordinates;
        if (move.v2FromSquareInFormalCoordinates != from || to == from) continue;
        Log::Info("<color=green>Found a move</color>");
        FindSquareManagerAtCoordinates(from).ShowGhostMove(0);
        const float distance = (AsVector(to) - AsVector(from)).Length();
        FindSquareManagerAtCoordinates(to).ShowGhostMove(kGhostDelayPerSquare * distance);
    }
}

void BoardView::CancelAllGhostMoves() {
    for (const auto& square : arrGoChessSquares_) square->HideGhostMove();
}

}  // namespace torvik
