/*
 * Draws the tutorial's pictures, each into the card it is handed. The duel and the move share one
 * small board corner; its rook is a separate node, which stands still in the first and runs up the
 * file in a timed animation in the second. Scoring and boosters are rows of a picture beside two
 * lines of words. Marks, scores and the position are all constants, so no match is needed behind
 * them.
 */
#include "scenes/tutorial/TutorialPictures.h"

#include "engine/draw/Line.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"

namespace torvik::scenes {
namespace {

// A corner of a board, row by row from the top, where the rook mates by running up its file.
constexpr int kSide = 5;
// The strings join into 25 characters, so each row must have exactly kSide of them. From the top
// left square the rook checks the king along the empty squares between them, and the three pawns
// keep the king from stepping down.
constexpr std::string_view kCorner =
    "...k."
    "..ppp"
    "....."
    "....P"
    "...K.";
constexpr int kRookRanks = kSide - 1;

// Returns the grid. The rook is added by itself, since it may move.
Node& AddCorner(Node& parent, float square) {
    const ArenaLook& look = LookOfArena(0);
    // The padding belongs to the frame, so the grid begins exactly at its first square and can be
    // used to place the rook and the arrow.
    Node& frame =
        AddPanel(parent.AddChild(), {.top = palette::kInk, .radius = square * 0.16F}).Pad(square * 0.1F);
    Node& grid = frame.AddChild().Grid(kSide, {square, square});
    // Colouring by i alone works because kSide is odd: the first row ends light at i = 4 and the
    // second begins dark at i = 5. An even side would give stripes.
    for (std::size_t i = 0; i < kCorner.size(); ++i) {
        Node& tile = AddPanel(grid, {.top = i % 2 == 0 ? look.lightSquare : look.darkSquare});
        AddIcon(tile, icon::ChessPiece(kCorner[i]), square * 0.94F);
    }
    return grid;
}

// The rook is placed by its anchor instead of becoming a 26th tile, and is one square in size, so
// it fills the bottom left square.
Node& AddRook(Node& grid, float square) {
    return AddIcon(grid, icon::ChessPiece('R'), square).GetNode().Place(anchor::kBottomLeft);
}

void AddDuellist(Node& row, const char* name, const char* face, const char* score, bool hasWon) {
    constexpr float kSquare = 72;
    // Both sides get the same padding at the top, though only the winner has a crown there, so
    // that the two faces stay level.
    Node& side = row.AddChild().Column(14).Pad({.top = 90});
    const AvatarParts avatar = AddAvatar(side, 200, Emoji{face});
    if (hasWon)
        AddIcon(avatar.node, icon::kCrown, 120).GetNode().Place(anchor::kTop, anchor::kBottom, {0, -18});
    AddLabel(side, name, font::kOnCard.Sized(52));
    AddRook(AddCorner(side, kSquare), kSquare);
    Node& marks = side.AddChild().Row(10);
    for (const char* mark : {"mark-star", hasWon ? "mark-star" : "mark-cross", "mark-star"})
        AddIcon(marks, Drawing{mark}, 76);
    AddLabel(side, score, font::kHero.Sized(96).Colored(hasWon ? palette::kGold : kWhite))
        .GetNode()
        .SetHeight(104);
}

// Each rule grows, so the rows share the card's height whether there are three of them or four.
Node& AddRule(Node& card) {
    return AddPanel(card, surface::kWell).Grow().Row(30).Pad(Insets::Axes(34, 0));
}

void AddWords(Node& row, const char* heading, const char* detail) {
    Node& words = row.AddChild().Grow().Column(2);
    AddLabel(words, heading, font::kOnCard.Sized(52).Aligned(Align::Start));
    AddLabel(words, detail, font::kNote.Sized(38).Aligned(Align::Start));
}

void AddScoreRule(Node& card, Sprite picture, const char* heading, const char* detail, const char* points) {
    Node& row = AddRule(card);
    AddIcon(row, std::move(picture), 124);
    AddWords(row, heading, detail);
    AddLabel(row, points, font::kNumber.Sized(68));
}

void AddBoosterRule(Node& card, Sprite picture, const char* heading, const char* detail) {
    Node& row = AddRule(card);
    AddIcon(AddPanel(row, surface::Raised(Tone::Gold)).SetSize(190, 180).Pad({.bottom = 12}),
            std::move(picture), 112);
    AddWords(row, heading, detail);
}

}  // namespace

// The scores agree with DrawScoring: three stars and two time bonuses make 3 * 100 + 2 * 25 = 350,
// and two stars with one bonus make 2 * 100 + 25 = 225. Change them together.
void DrawDuel(Node& card) {
    Node& row = card.AddChild().Row(60);
    AddDuellist(row, "You", "🦊", "350", true);
    AddDuellist(row, "Your rival", "🐼", "225", false);
    AddLabel(row, "VS", font::kTitle).GetNode().Place(anchor::kTop, {0, -140});
}

void DrawMove(Node& card) {
    constexpr float kSquare = 156;
    AddLabel(card, "Find the move that checkmates", font::kOnCard.Sized(50));
    Node& grid = AddCorner(card, kSquare);
    auto& arrow = grid.AddChild()
                      .Place(anchor::kBottomLeft, {kSquare / 2, kSquare / 2})
                      .Add<Line>(Line::Style{30, 64, 84});
    // The line runs from the centre of the rook's square to the centre of the top one, 4 * 156 =
    // 624 higher. It is added before the rook, which passes over it.
    arrow.SetPoints({{0, 0}, {0, kRookRanks * kSquare}});
    arrow.SetColor(Color::Hex(0x62C92E, 0.85F));
    Node& rook = AddRook(grid, kSquare);
    Node& hand = AddIcon(rook, icon::kHand, 150).GetNode().Place(anchor::kCenter, {34, -84});
    // The label's parent is placed, so that the ribbon moves as a whole and not just its words.
    Node& mate =
        AddRibbon(grid, "Checkmate!", Tone::Green).GetNode().Parent()->Place(anchor::kCenter, {50, -20});

    // Everything follows from t alone, so the picture can start over without a reset. The hand
    // fades in, the rook travels between 0.18 and 0.5, and from 0.54 the hand fades out while the
    // ribbon springs up. At t = 0.34 the rook is halfway, 312 up. The hand is the rook's child and
    // rides along.
    const auto play = [hand = Ref(hand), mate = Ref(mate)](Node& piece, float t) {
        const auto phase = [t](float from, float to) { return Clamp01((t - from) / (to - from)); };
        piece.SetOffset({0, kRookRanks * kSquare * Eased(Ease::InOutQuad, phase(0.18F, 0.5F))});
        hand->SetOpacity(phase(0, 0.08F) - phase(0.54F, 0.62F));
        mate->SetScale(Eased(Ease::OutBack, phase(0.54F, 0.64F)));
    };
    rook.Add<Animator>().AddState("Move", {3.2F, play, true}).SetEntry("Move");
}

void DrawScoring(Node& card) {
    AddScoreRule(card, Drawing{"mark-star"}, "Solved", "The right move", "+100");
    AddScoreRule(card, Emoji{"⚡"}, "Time Bonus", "Quicker than your rival", "+25");
    AddScoreRule(card, Emoji{"🔥"}, "Multiplier", "Some are worth double", "X2");
    AddScoreRule(card, Drawing{"mark-cross"}, "Missed", "Wrong, or out of time", "0");
}

void DrawBoosters(Node& card) {
    AddBoosterRule(card, icon::kHint, "Hint", "Shows two moves. One of them is the right one.");
    AddBoosterRule(card, icon::kRetry, "Retry", "Takes back a wrong move, so that you can try again.");
    AddBoosterRule(card, icon::kExtraTime, "Extra Time", "Adds seconds when your clock is about to run out.");
}

}  // namespace torvik::scenes
