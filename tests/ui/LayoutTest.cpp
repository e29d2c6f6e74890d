/*
 * Checks how the layout components place, number, scroll, slide and uncover nodes. The grid tests
 * fill a grid through MakeItems and read it back through PlacesIn, while the scroll tests build a
 * list with AddList and may attach a helper with AddAutoScroll. Moves that take time are driven by
 * stepping the engine, often in two parts, so that a second request lands in the middle of the
 * first. Callbacks are noted in the diary to prove that each request completes as often as it
 * should.
 */
#include "core/EventsModel.h"
#include "core/analytics/EventData.h"
#include "engine/scene/Screen.h"
#include "platform/Platform.h"
#include "scenes/kit/Kit.h"
#include "tests/ui/UiTest.h"
#include "ui/layout/AutoScrollHelper.h"
#include "ui/layout/BasicGrid.h"
#include "ui/layout/CircleGrid.h"
#include "ui/layout/SafeArea.h"
#include "ui/layout/ScrollRectConfig.h"
#include "ui/layout/SelectiveTouchBlocker.h"
#include "ui/layout/UIElement.h"

namespace torvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Show and Hide only flip a flag and leave the node alone. A node that turns inactive in a grid
// test was therefore not switched off by these two.
class Item final : public IArrangeable {
public:
    void Show() override { isActive_ = true; }
    void Hide() override { isActive_ = false; }
    bool isActive() const override { return isActive_; }

private:
    bool isActive_ = true;
};

class UiLayout : public UiTest {
protected:
    using Place = std::pair<long, long>;

    static IGridArranger::Items MakeItems(std::size_t count) {
        IGridArranger::Items items;
        while (items.size() < count) items.emplace_back(AddNode().Add<Item>());
        return items;
    }

    // Follows the grid's own order of items. Positions are rounded to whole units, so that the
    // rounding errors of sines and cosines don't spoil an exact comparison.
    static std::vector<Place> PlacesIn(const IGridArranger& grid) {
        std::vector<Place> places;
        for (const auto& item : grid.arrangeables()) {
            places.emplace_back(std::lround(item->rect().LocalPosition().x),
                                std::lround(item->rect().LocalPosition().y));
        }
        return places;
    }

    // A window 800 high.
    static ScrollView& AddList(float contentHeight) {
        // With content 2000 high, 1200 units lie outside the window and can be scrolled; content
        // of 700 leaves nothing to scroll.
        const scenes::ScrollParts list = scenes::AddScroll(AddNode());
        list.node.SetSize(500, 800);
        list.content.AddChild().SetHeight(contentHeight);
        return list.scroll;
    }

    static AutoScrollHelper& AddAutoScroll(ScrollView& list) {
        auto& helper = AddNode().Add<AutoScrollHelper>(
            AutoScrollHelper::View{list, list.Content(), AddNode().SetHeight(1200), list.GetNode()});
        helper.RefreshValues();
        return helper;
    }
};

TEST_F(UiLayout, ACircleSpacesItsItemsEvenlyAndNumbersTheActiveOnes) {
    auto& circle = AddNode().SetSize(300, 200).Add<CircleGrid>();
    const auto items = MakeItems(4);
    circle.AddToGrid(items);
    // The distance of 95 is five less than half the shorter side, 200 / 2 - 5. Four items stand 90
    // degrees apart, counterclockwise from the right.
    EXPECT_THAT(PlacesIn(circle), ElementsAre(Place{95, 0}, Place{0, 95}, Place{-95, 0}, Place{0, -95}));

    items[2]->Hide();
    circle.RemoveFromGrid(0);
    circle.RemoveFromGrid(0);
    // The remaining numbers move down after a removal, so the two calls took items 0 and 1. The
    // hidden item 2 still has a place on the circle, but it gets no number, which makes item 3
    // number 0.
    EXPECT_THAT(PlacesIn(circle), ElementsAre(Place{95, 0}, Place{-95, 0}));
    EXPECT_EQ(items[3]->id(), 0);
    circle.RemoveFromGrid(0);
    // A lone item goes to the centre and not to the rim.
    EXPECT_THAT(PlacesIn(circle), ElementsAre(Place{0, 0}));
}

TEST_F(UiLayout, AShuffleLeavesOneItemOnEachPlaceAndOnlyTheLatestCompletes) {
    auto& circle = AddNode().SetSize(300, 300).Add<CircleGrid>();
    circle.AddToGrid(MakeItems(5));
    const auto places = PlacesIn(circle);
    circle.Shuffle(Note("first"));
    engine.StepFor(1.2F);
    circle.Shuffle(Note("second"));
    // A shuffle takes about 10 seconds: the second is unfinished after 9.8 and done after 10.2. By
    // then 11.4 seconds have passed since the first began, so its callback would be in the diary
    // had it not been dropped.
    engine.StepFor(9.8F);
    EXPECT_THAT(diary, IsEmpty());
    engine.StepFor(0.4F);
    EXPECT_THAT(diary, ElementsAre("second"));
    EXPECT_THAT(PlacesIn(circle), UnorderedElementsAreArray(places));
}

TEST_F(UiLayout, AGridRenumbersAfterARemovalAndOnlyShowsAnItemThatComesBack) {
    auto& grid = AddNode().Grid(3, {100, 100}).Add<BasicGrid>();
    const auto items = MakeItems(3);
    grid.AddToGrid(items);
    grid.RemoveFromGrid(0);
    // There is no item 7; such a number is ignored.
    grid.RemoveFromGrid(7);
    EXPECT_FALSE(items[0]->rect().IsActive());
    grid.AddToGrid(*items[0]);
    EXPECT_TRUE(items[0]->rect().IsActive());
    EXPECT_EQ(grid.GetItem(1), items[2]);
    EXPECT_EQ(items[2]->id(), 1);
    // The item that came back is visible but not listed again: the grid still numbers just the two
    // that stayed, 0 and 1.
    EXPECT_FALSE(grid.GetItem(2));
}

TEST_F(UiLayout, EachAutoScrollCompletesOnceEvenWhenItIsCutShortOrHasNowhereToGo) {
    ScrollView& list = AddList(2000);
    AutoScrollHelper& helper = AddAutoScroll(list);
    helper.AutoScroll(true, Note("first"));
    Frame();
    helper.AutoScroll(true, Note("second"));
    // The new scroll completes the one it interrupts at once, without waiting for a frame.
    EXPECT_THAT(diary, ElementsAre("first"));
    engine.StepFor(2);
    EXPECT_NEAR(list.NormalizedPosition(), 0.4, 0.011);

    AutoScrollHelper& cramped = AddAutoScroll(AddList(700));
    // Content of 700 in a window of 800 has no way to scroll, yet the callback must still come.
    // The ratios are calculated from these values, so they are set first.
    cramped.UpdateValues(700, 500, 800);
    cramped.CalculateRatios();
    cramped.AutoScroll(true, Note("short list"));
    helper.AutoScroll(true, Note("already there"));
    engine.StepFor(2);
    // The last two requests run side by side on different lists, so their order is left open.
    EXPECT_THAT(diary, testing::UnorderedElementsAre("first", "second", "short list", "already there"));
}

TEST_F(UiLayout, ReachingTheBottomOfTheStoreIsReportedOnceAnOpening) {
    ScrollView& list = AddList(2000);
    list.GetNode().Add<ScrollRectConfig>(true);
    int reports = 0;
    EventsModel::SendEvent.Subscribe(&list, [&] { ++reports; });
    Frame();
    // The bottom is position 0 and is reached twice here, with a move away in between.
    for (const float position : {0.5F, 0.0F, 0.5F, 0.0F}) list.SetNormalizedPosition(position);
    EXPECT_EQ(reports, 1);

    list.GetNode().SetActive(false).SetActive(true);
    // Showing the list again puts it back at the top, position 1, and allows one more report.
    EXPECT_EQ(list.NormalizedPosition(), 1);
    list.SetNormalizedPosition(0);
    EXPECT_EQ(reports, 2);
}

TEST_F(UiLayout, AnElementShownWhileItLeavesStays) {
    auto& fading = AddNode().Add<FadeDisableEnable>();
    auto& sliding = AddNode().SetOffset({0, 40}).Add<SlidingUIElement>(AddNode().SetOffset({0, -500}), 0.5F);
    // Both elements get the same call through a pointer to a member of their common base, so they
    // stay in step.
    const auto step = [&](void (UIElement::*action)(), float seconds) {
        (fading.*action)();
        (sliding.*action)();
        engine.StepFor(seconds);
    };
    Frame();
    step(&UIElement::Hide, 0.3F);
    // Hiding is interrupted after 0.3 seconds. Its end must not come through during the following
    // second, or it would switch off the element that was just shown.
    step(&UIElement::Show, 1);
    EXPECT_TRUE(fading.rect().IsActive());
    EXPECT_EQ(fading.rect().Opacity(), 1);
    EXPECT_EQ(sliding.rect().LocalPosition().y, 40);
    step(&UIElement::Hide, 1);
    EXPECT_FALSE(fading.rect().IsActive());
    EXPECT_EQ(sliding.rect().LocalPosition().y, -500);
}

TEST_F(UiLayout, TheKeyThatHidesASlidingElementIsDeadInProduction) {
    auto& sliding = AddNode().Add<SlidingUIElement>(AddNode().SetOffset({0, -500}), 0.5F);
    // Production has to come first: Staging moves the element away, and nothing brings it back
    // between the rounds.
    for (const auto& [environment, y] :
         {std::pair{Environment::Production, 0}, {Environment::Staging, -500}}) {
        Platform::Current().environment = environment;
        Input::Post(Input::Typed{"h"});
        engine.StepFor(1);
        EXPECT_EQ(sliding.rect().LocalPosition().y, y);
    }
}

TEST_F(UiLayout, AnOverlayLetsOnlyTheChosenButtonThrough) {
    Node& row = AddNode().Row(100);
    scenes::AddButton(row, "other", "Other");
    Node& chosen = scenes::AddButton(row, "chosen", "Chosen").node;
    Node& overlay = scenes::AddShade(Scenes::Root()).SetSortingOrder(7);
    overlay.Add<SelectiveTouchBlocker>(std::vector<Ref<Node>>{chosen});
    EXPECT_THAT(Buttons(), ElementsAre("chosen"));
    overlay.SetActive(false);
    // The blocker changes the order of the chosen button only for as long as the overlay is
    // active, and then gives back the old value.
    EXPECT_EQ(chosen.SortingOrder(), 0);
}

TEST_F(UiLayout, ASafePanelAvoidsTheNotchButReachesTheBottom) {
    Screen::Resize({540, 960}, {.left = 10, .top = 30, .bottom = 20});
    const Node& panel = AddNode().Add<SafeAreaScaler>().GetNode();
    Frame();
    // The canvas has two units to a pixel and its origin in the centre, so its edges are at 540
    // and 960. The left inset of 10 gives -540 + 20 = -520, and the top one of 30 gives 960 - 60 =
    // 900. The bottom inset of 20 is left out, or the panel would end at -920.
    EXPECT_NEAR(panel.WorldRect().min.x, -520, 0.01);
    EXPECT_NEAR(panel.WorldRect().min.y, -960, 0.01);
    EXPECT_NEAR(panel.WorldRect().max.y, 900, 0.01);
}

}  // namespace
}  // namespace torvik
