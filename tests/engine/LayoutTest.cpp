/*
 * Builds small trees of nodes and compares their rectangles, positions and drawn texts with values
 * worked out by hand. Sizes and positions are read straight after a change, without running a
 * frame in between. What is drawn is checked through the engine's draw list, or through the
 * Inspector where only the visible text counts.
 */
#include "engine/Inspector.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/scene/Screen.h"
#include "tests/engine/EngineTest.h"

namespace torvik {
namespace {

using testing::ElementsAre;

class Layouts : public EngineTest {
protected:
    // Returns the texts in drawing order, with one entry for each run. A wrapped label therefore
    // gives one entry a line.
    std::vector<std::string> DrawnRuns() {
        DrawList list;
        engine.Draw(list);
        std::vector<std::string> runs;
        for (const DrawItem& item : list.items) {
            if (const auto* run = std::get_if<TextRun>(&item.shape)) runs.push_back(run->text);
        }
        return runs;
    }
};

TEST_F(Layouts, RowsAndColumnsShareOutTheRoomAndFollowChanges) {
    Node& column = AddNode().SetSize(400, 600).Column(20).Pad(10);
    Node& row = column.AddChild().Row(10);
    Node& fixed = row.AddChild().SetSize(100, 50);
    Node& wide = row.AddChild().SetHeight(80).Grow();
    Node& rest = column.AddChild().Grow();
    Node& badge = column.AddChild().SetSize(40, 40).Place(anchor::kTopRight, {-5, -5});

    // Inside the padding the column reaches from -190 to 190 and up to 290. The row is as high as
    // its tallest child, 80, and the smaller one is centred in it: 250 plus and minus 25.
    EXPECT_EQ(fixed.WorldRect(), (Rect{{-190, 225}, {-90, 275}}));
    EXPECT_EQ(wide.WorldRect(), (Rect{{-80, 210}, {190, 290}}));
    // Starts 20 below the row, at 210 - 20 = 190, and takes all the height that is left.
    EXPECT_EQ(rest.WorldRect(), (Rect{{-190, -290}, {190, 190}}));
    // A placed child stands outside the flow and ignores the padding: its corner is at 200 - 5 and
    // 300 - 5.
    EXPECT_EQ(badge.WorldRect(), (Rect{{155, 255}, {195, 295}}));

    row.SetActive(false);
    // A hidden child gives up its gap as well as its room, so the whole 580 goes to the other.
    EXPECT_EQ(rest.Size(), (Vec2{380, 580}));
    fixed.SetActive(false);
    row.SetActive(true);
    EXPECT_EQ(wide.Size(), (Vec2{380, 80}));
}

TEST_F(Layouts, AGridFillsFromTheTopLeftOrTheBottomRight) {
    Node& grid = AddNode().Grid(2, {100, 100}, {10, 10});
    Node& first = grid.AddChild();
    for (int i = 0; i < 3; ++i) grid.AddChild();
    // Four cells in two columns make two rows: 2 * 100 + 10 = 210 each way.
    EXPECT_EQ(grid.Size(), (Vec2{210, 210}));
    EXPECT_EQ(first.LocalPosition(), (Vec2{-55, 55}));

    // The arrangement is changed as a copy and takes effect when it is set again.
    Arrangement turned = grid.GetArrangement();
    turned.reversed = true;
    grid.SetArrangement(turned);
    EXPECT_EQ(first.LocalPosition(), (Vec2{55, -55}));
}

TEST_F(Layouts, WorldPositionsGoThroughScaleAndRotationAndTheCanvasFollowsTheWindow) {
    Node& parent = AddNode().SetSize(100, 100).Place(anchor::kTop).SetScale(2).SetRotation(90);
    Node& child = parent.AddChild().SetWorldPosition({0, 0});
    // The parent's centre is at 960 - 50 = 910. The child lies 910 below it, which the scale
    // halves to 455 and the quarter turn moves onto the x axis.
    EXPECT_NEAR(child.LocalPosition().x, -455, 0.01);

    Screen::Resize({540, 1200});
    EXPECT_EQ(Screen::CanvasSize(), (Vec2{1080, 2400}));
    // The canvas keeps its width of 1080 and grows to 2400, so its top rises by 240 and takes the
    // parent and its child along.
    EXPECT_NEAR(child.WorldPosition().y, 240, 0.01);
}

// Without a font every character is half an em wide: ten units here.
TEST_F(Layouts, TextWrapsAndGrowsItsPanelOrElseShrinksAndIsCutShort) {
    Node& panel = AddNode().SetWidth(100).Column();
    auto& label =
        panel.AddChild().Add<Label>("one two three abcdefghijklm", TextStyle{.size = 20, .wraps = true});
    // Ten characters fit into a width of 100. Lines break between words, and a longer word is
    // split at the tenth character.
    EXPECT_THAT(DrawnRuns(), ElementsAre("one two", "three", "abcdefghij", "klm"));
    EXPECT_NEAR(panel.Size().y, 4 * 20 * TextBlock::kLineHeight, 0.01);
    // A path that no line can hold breaks after a slash, which stays at the end of its line.
    label.SetText("/usr/share/torvik/\nprivacy");
    EXPECT_THAT(DrawnRuns(), ElementsAre("/usr/", "share/", "torvik/", "privacy"));

    label.SetStyle({.size = 20});
    // Without wrapping, 15 characters would need 150 units, so the text is made smaller and stays
    // whole.
    label.SetText("fifteen letters");
    EXPECT_THAT(DrawnRuns(), ElementsAre("fifteen letters"));
    label.SetText(std::string(200, 'w'));
    // Shrinking has a limit, after which the text is cut. The 22 characters left, with the
    // ellipsis, fit 100 units at a size of about 9.
    EXPECT_THAT(DrawnRuns(), ElementsAre(std::string(21, 'w') + "…"));
}

TEST_F(Layouts, TextIsLiteralUnlessItIsSetAsMarkup) {
    const std::string text = "<color=#ff0000>a<s>b</s></color> <3 <x>";
    auto& label = AddNode().Add<Label>(text);
    EXPECT_EQ(Inspector::VisibleTexts().at(0).text, text);
    label.SetMarkup(text);
    // Known tags disappear, while a lone bracket and an unknown tag stay as text.
    EXPECT_EQ(Inspector::VisibleTexts().at(0).text, "ab <3 <x>");

    const Color red = Color::Hex(0xFF0000);
    EXPECT_THAT(ParseMarkup(text),
                ElementsAre(TextSpan{"a", red}, TextSpan{"b", red, true}, TextSpan{" <3 <x>"}));
}

TEST_F(Layouts, DrawingFollowsSortingOrderOpacityAndClipping) {
    AddNode().SetSortingOrder(1).Add<Label>("above");
    AddNode().Add<Label>("below");
    AddNode().SetOpacity(0).AddChild().Add<Label>("faded");
    AddNode().SetSize(200, 200).ClipChildren().AddChild().SetOffset({0, 300}).Add<Label>("clipped");
    // The sorting order outweighs the order of adding. A parent's opacity of zero hides its
    // children, and the last label lies 300 up, outside a clip that ends at 100.
    EXPECT_THAT(DrawnRuns(), ElementsAre("below", "above"));
}

}  // namespace
}  // namespace torvik
