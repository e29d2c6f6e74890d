/*
 * Builds the full-screen solutions review and hands its nodes to a SolutionsManager. The boards
 * are not made up front: AddSolutionsPanel passes on AddPair as a builder, AddPair passes on
 * AddBoard, and AddBoard passes on AddSquare, AddMoveNumber and a maker of arrows, for the
 * receiving components to call. The components keep references into the scene tree, so a node
 * named in a View has to stay in the tree as long as its component does.
 */
#include "scenes/results/SolutionsPanel.h"

#include <fmt/format.h>

#include "scenes/kit/Kit.h"
#include "scenes/kit/Pieces.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

using namespace Solutions;

// Any board is scaled to ten cells across.
constexpr float kCell = 92;
constexpr float kBoard = 10 * kCell;
constexpr Color kLightSquare = Color::Hex(0xE9F6FF);
constexpr Color kDarkSquare = Color::Hex(0x7DB8DE);

// Scales its node to fill the room, so that a lone board is shown larger than a pair.
class FillsRoom final : public Component {
public:
    explicit FillsRoom(const Node& room) : room_(room) {}

private:
    // Both rectangles are in world space, so the ratio already counts the present scale, and
    // multiplying by it corrects what is left. In a room of 1000 by 1600, a page shown at 500 by
    // 1000 grows by min(2, 1.6) = 1.6. A page without a size is skipped, which avoids dividing by
    // zero, and the tolerance stops the scale being rewritten over tiny rounding differences.
    void OnFrame() override {
        const Vec2 room = room_.WorldRect().Size();
        const Vec2 shown = GetNode().WorldRect().Size();
        if (shown.x <= 0 || shown.y <= 0) return;
        const float growth = std::min(room.x / shown.x, room.y / shown.y);
        if (std::abs(growth - 1) > 0.001F) GetNode().SetScale(GetNode().Scale() * growth);
    }

    const Node& room_;
};

// Members of a braced list are evaluated in order, so the round king mark is added first, then the
// plain underlay, then the piece. Reordering them changes how they stack.
SolutionsSquareManager& AddSquare(Node& grid) {
    Node& square = grid.AddChild();
    return square.Add<SolutionsSquareManager>(SolutionsSquareManager::View{
        .bg = square.Add<Image>(),
        .underlayBKing =
            AddIcon(square, Box{.top = Color::Hex(0xFFD84A, 0.85F), .radius = Box::kRound}, kCell * 0.94F),
        .underlay = AddIcon(square, Box{.top = kWhite.WithAlpha(0.62F)}, kCell),
        .image = AddIcon(square, {}, kCell * 0.94F),
        .sprSquareSpriteForBlack = Box{.top = kDarkSquare},
        .spriteOfPiece = SpriteOf,
    });
}

Node& AddBanner(Node& slot, std::string text, Tone tone) {
    Node& banner = AddPanel(slot, surface::Flat(tone, Box::kRound)).Pad({56, 6, 56, 10});
    AddLabel(banner, std::move(text), font::kHeading.Sized(62));
    return banner;
}

constexpr Color kCorrectArrow = Color::Hex(0x2FA30F, 0.92F);
constexpr Color kIncorrectArrow = Color::Hex(0xE8303C, 0.92F);
// The board's replies stand back from the player's moves.
constexpr Color kReplyArrow = Color::Hex(0x16214D, 0.62F);

// A value outside the three cases falls through to the reply colour. Without a default case, a
// compiler can warn when LineType gains a value that is not handled here.
Color ArrowColor(LineType type) {
    switch (type) {
        case LineType::CORRECT: return kCorrectArrow;
        case LineType::INCORRECT: return kIncorrectArrow;
        case LineType::REPLY: return kReplyArrow;
    }
    return kReplyArrow;
}

Line& AddArrow(Node& frame, Color color) {
    auto& arrow = frame.AddChild().Add<Line>(Line::Style{.width = 20, .headLength = 46, .headWidth = 56});
    arrow.SetColor(color);
    return arrow;
}

Node& AddMoveNumber(Line& line, int number, LineType type) {
    // The arrow colours are partly transparent, so the disc takes full opacity to keep the line
    // from showing through behind the number.
    Node& disc = AddPanel(line.GetNode(), {.top = ArrowColor(type).WithAlpha(1), .radius = Box::kRound})
                     .SetSize(62, 62)
                     .Place(anchor::kCenter);
    AddLabel(disc, std::to_string(number), font::kNumber.Sized(42)).GetNode().Place(anchor::kCenter);
    return disc;
}

SolutionsBoard& AddBoard(Node& area) {
    Node& banners = area.AddChild().SetHeight(100);
    Node& frame = area.AddChild().SetSize(kBoard + 24, kBoard + 24);
    // The light squares are the grid's own face, which leaves no seams between the cells.
    Node& grid = AddPanel(frame, {.top = kLightSquare, .radius = 14})
                     .Grid(8, {kCell, kCell})
                     .Pad(10)
                     .Place(anchor::kCenter);
    // The three banners share one slot above the board, and the arrows join the frame after the
    // grid, so that they lie over the squares. Each call of makeLine adds another arrow to the
    // frame and reuses none.
    return area.Add<SolutionsBoard>(SolutionsBoard::View{
        .goChessGridCanvas = grid,
        .PrefabForChessSquare = AddSquare,
        .incorrectYourMoveBanner = AddBanner(banners, "Your move", Tone::Red),
        .correctMoveBanner = AddBanner(banners, "Correct move", Tone::Green),
        .timeoutBanner = AddBanner(banners, "Out of time", Tone::Gold),
        .correctLine = AddArrow(frame, kCorrectArrow),
        .incorrectLine = AddArrow(frame, kIncorrectArrow),
        .makeLine = [&frame](LineType type) -> Line& { return AddArrow(frame, ArrowColor(type)); },
        .numberMove = AddMoveNumber,
    });
}

SolutionsBoardPair& AddPair(Node& container) {
    Node& page = container.AddChild("page").Column(34).Place(anchor::kCenter).SetActive(false);
    // Measures against the container's parent, so the container must already have one.
    // AddSolutionsPanel sees to that by putting it inside the middle area.
    page.Add<FillsRoom>(*container.Parent());
    return page.Add<SolutionsBoardPair>(SolutionsBoardPair::View{
        .yourMoveBoardParent = page.AddChild().Column(14),
        .correctMoveBoardParent = page.AddChild().Column(14),
        .solutionBoardPrefab = AddBoard,
    });
}

// The index counts from zero and the name from one, so index 0 gives "puzzle1". Marks share the
// width of the row but stop growing at 104, which keeps a few of them from stretching.
SolutionsProfileStar& AddMark(Node& row, int index) {
    const ButtonParts mark = AddBareButton(row, fmt::format("puzzle{}", index + 1), Box{.radius = 26});
    mark.node.Grow().SetHeight(104).SetMaxSize({104, 104}).Add<OndrixUIButton>();
    return mark.node.Add<SolutionsProfileStar>(
        SolutionsProfileStar::View{AddIcon(mark.body, {}, 72), mark.button.Face(), mark.button});
}

}  // namespace

SolutionsManager& AddSolutionsPanel(Node& root, Ref<GameButton> triggerButton) {
    Node& panel = root.AddChild("solutionsPanel").Fill().SetSortingOrder(layer::kSheet);
    AddBackdrop(panel, Color::Hex(0x2B4494), palette::kInk);
    Node& page = AddPage(panel, {40, 40, 40, 20}).Column(16);

    const ButtonParts close = AddCloseButton(AddScreenTitle(page, "Solutions"));
    close.node.Place(anchor::kTopRight).Add<OndrixUIButton>();

    Node& middle = page.AddChild().Grow();
    Node& boards = middle.AddChild("boards");
    boards.Add<SolutionsBoardResizer>();
    Node& footer = page.AddChild().Column();
    Node& pager = footer.AddChild().Row(18).Pad({.top = 12});
    // Made before the marks so that it stands to their left. The next button is made in the View
    // below, after the marks, and so ends the row.
    Button& previous = Clicking(AddPageButton(pager, false));
    Node& marks = pager.AddChild().Grow().Row(18);

    // The manager sits on a node beside the panel, not on it, so hiding the panel leaves the
    // manager's node active. The presence of a trigger button also decides whether the solutions
    // are populated automatically.
    return root.AddChild("Solutions")
        .Add<SolutionsManager>(SolutionsManager::View{
            .panel = panel,
            .boardsContainer = boards,
            .boardPairPrefab = AddPair,
            .navIndicatorView = marks.Add<SolutionsNavIndicatorView>(
                SolutionsNavIndicatorView::View{AddMark, icon::kClose, icon::kStar}),
            .closeButton = close.button,
            .btnNext = Clicking(AddPageButton(pager, true)),
            .btnPrevious = previous,
            .counterText = AddGameText(footer, "", font::kOnGlass),
            .triggerButton = triggerButton,
            .autoPopulateSolutions = static_cast<bool>(triggerButton),
        });
}

}  // namespace torvik::scenes
