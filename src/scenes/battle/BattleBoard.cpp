/*
 * Builds the battle's board: a frame in the arena's colours around a grid, with the highlight, the
 * flying piece, the capture burst and the dragged piece as its siblings above. AddBattleBoard
 * makes these fixed parts and hands BoardView a function that makes one square, so the squares
 * appear only when the view asks for them. PieceDrag comes last, since it needs the view, the held
 * piece and the highlighter.
 */
#include "scenes/battle/BattleBoard.h"

#include "core/device/JugaadPush3DtoFront.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Pieces.h"

namespace torvik::scenes {
namespace {

constexpr Color kMarker = Color::Hex(0xFFE36B);
constexpr Color kCandidate = palette::kInk.WithAlpha(0.34F);
constexpr float kFadedOpacity = 0.35F;

// The animator passes its own node, the square, to both poses. Fade works on that node, while Pop
// must scale the piece alone and so captures a reference to it.
Animator& AddSquareAnimator(Node& square, Node& piece) {
    const auto fade = [](Node& node, float t) { node.SetOpacity(Lerp(1, kFadedOpacity, t)); };
    // The angle sweeps half a turn, so y goes from 0 to 1 and back: the piece has scale 1 at the
    // start, 1.3 at t = 0.5 and 1 again at the end.
    const auto pop = [piece = Ref<Node>(piece)](Node&, float t) {
        piece->SetScale(1 + 0.3F * Direction(180 * t).y);
    };
    return square.Add<Animator>().AddState("Fade", {0.3F, fade}).AddState("Pop", {0.45F, pop});
}

// The parts are measured from `size`, so they keep their proportions on any board: for a square of
// 100 the piece is 94, the dot 30, and the ring 96 with a border of 8.
ChessSquareManager& AddSquare(Node& grid, float size, Color color, Particles& burst) {
    Node& square = AddPanel(grid, {.top = color}, "square");
    Node& glow = AddPanel(square, {.top = kMarker.WithAlpha(0.94F)}).Fill();
    Image& hint = AddIcon(square, {}, size);
    Image& piece = AddIcon(square, {}, size * 0.94F);
    const Box ring{.top = kClear, .radius = Box::kRound, .border = size * 0.08F, .borderColor = kCandidate};
    Image& dot = AddIcon(square, Box{.top = kCandidate, .radius = Box::kRound}, size * 0.3F);
    dot.GetNode().SetName("candidate");
    return square.Add<ChessSquareManager>(
        ChessSquareManager::View{.goChessSquare = square.Get<Image>(),
                                 .glow = glow,
                                 .hintMark = hint,
                                 .goChessPieceInstance = piece,
                                 .goGhostChessPieceInstance = dot,
                                 .ring = AddIcon(square, ring, size * 0.96F).GetNode(),
                                 .anim = AddSquareAnimator(square, piece.GetNode()),
                                 .goCoinCollectParticles = burst,
                                 .spriteOf = SpriteOf});
}

// Starts inactive. The shadow is added before the carrier, so that as the earlier child it lies
// beneath the piece.
MouseFollowerManager& AddLiftedPiece(Node& area, std::string name) {
    Node& lifted = area.AddChild(std::move(name)).Place(anchor::kCenter).SetActive(false);
    Image& shadow = lifted.AddChild("PieceShadow").Fill().SetOffset({5, -8}).Add<Image>();
    shadow.SetColor(kBlack.WithAlpha(0.25F));
    return lifted.Add<MouseFollowerManager>(
        MouseFollowerManager::View{lifted.AddChild("PieceCarrier").Fill().Add<Image>(), shadow});
}

SquareHighlighterManager& AddHighlighter(Node& area) {
    const Box frame{
        .top = kMarker.WithAlpha(0.35F), .radius = 10, .border = 9, .borderColor = Color::Hex(0xFFC81F)};
    Node& highlight = area.AddChild("highlight").Place(anchor::kCenter).SetActive(false);
    return highlight.Add<SquareHighlighterManager>(
        AddPanel(highlight, frame, "ValidityHighlightCarrier").Fill());
}

// One emitter serves the whole board. It does not play on being shown, so a burst has to be
// started by whoever holds it.
Particles& AddCaptureBurst(Node& area) {
    return area.AddChild("burst")
        .Place(anchor::kCenter)
        .Add<Particles>(Particles::Recipe{.sprites = {icon::kSparkle},
                                          .colors = {palette::kGold, kWhite},
                                          .burst = 16,
                                          .seconds = {0.3F, 0.55F},
                                          .size = {28, 56},
                                          .speed = {200, 480},
                                          .spin = {-180, 180},
                                          .gravity = 400,
                                          .playsWhenShown = false});
}

// The lip of 10 is matched in AddBattleBoard by 10 more padding at the bottom (34 against 24) and
// a shift of -5; change the three together, or the grid leaves the centre.
Box FrameOf(const ArenaLook& look) {
    return {.top = kWhite,
            .bottom = Lerp(look.lightSquare, look.darkSquare, 0.15F),
            .radius = 40,
            .lip = 10,
            .lipColor = Lerp(look.darkSquare, palette::kInk, 0.55F)};
}

Box HintMark(Color color) {
    return {.top = color.WithAlpha(0.55F), .border = 6, .borderColor = color};
}

}  // namespace

BattleBoard AddBattleBoard(Node& parent, const ArenaLook& look, float size) {
    Node& area = parent.AddChild("board").SetSize(size, size);
    // Keeps the board's place while there is none.
    AddPanel(area, {.top = kWhite.WithAlpha(0.16F), .radius = 40}).Fill(Insets::All(16));
    // The lip hangs below, so that the grid stays in the middle.
    Node& frame =
        AddPanel(area, FrameOf(look), "frame").Place(anchor::kCenter, {0, -5}).Pad({24, 24, 24, 34});
    Node& grid = AddPanel(frame, {.top = Lerp(look.darkSquare, look.lightSquare, 0.35F)}, "grid");
    SquareHighlighterManager& highlighter = AddHighlighter(area);

    // BoardView moves this piece and PieceDrag the held one, so neither changes the other's
    // picture.
    MouseFollowerManager& flying = AddLiftedPiece(area, "flyingPiece");
    const Ref<Particles> burst = AddCaptureBurst(area);

    BoardView& view = area.Add<BoardView>(BoardView::View{
        .boardBorder = frame.Get<Image>(),
        .backing = grid.Get<Image>(),
        .goChessGridCanvas = grid,
        .addSquare = [look, burst](Node& into, float side, bool isWhite) -> ChessSquareManager& {
            // Runs long after AddBattleBoard has returned, which is why `look` is captured by copy
            // and not by reference.
            return AddSquare(into, side, isWhite ? look.lightSquare : look.darkSquare, burst);
        },
        .goMovingPiece = flying,
        .hintHighlightSpriteGreen = HintMark(Color::Hex(0x8FE05A)),
        .hintHighlightSpriteWhite = HintMark(kWhite)});

    MouseFollowerManager& held = AddLiftedPiece(area, "heldPiece");
    // Over the cards and the boosters too, wherever it is dragged.
    held.GetNode().Add<JugaadPush3DtoFront>();
    return {area, view, area.Add<PieceDrag>(PieceDrag::View{view, held, highlighter})};
}

}  // namespace torvik::scenes
