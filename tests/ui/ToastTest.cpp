/*
 * Checks when the bottom and sliding toasts appear, what becomes of messages that arrive
 * meanwhile, and whether the longest ones fit the screen. The timing tests run in the bare engine,
 * where Texts lists just the toasts. The fitting test starts the game at several screen sizes and
 * measures the labels with ExpectWhole.
 */
#include <fmt/format.h>

#include "core/EventsModel.h"
#include "engine/draw/Label.h"
#include "engine/scene/Screen.h"
#include "tests/harness/Veteran.h"
#include "tests/ui/UiTest.h"
#include "ui/layout/Fitters.h"

namespace torvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Toasts : public UiTest {
protected:
    Toasts() { scenes::AddToasts(Scenes::Root()); }
};

TEST_F(Toasts, ABottomToastDropsMessagesWhileItShowsAndTakesOneWhileItFades) {
    EventsModel::SHOW_BOTTOM_TOASTER.Raise("first");
    engine.StepFor(1);
    EventsModel::SHOW_BOTTOM_TOASTER.Raise("second");
    EXPECT_THAT(Texts(), ElementsAre("first"));

    engine.StepFor(0.5F);
    // At 1.5 seconds the first toast is already fading, so this message is taken, while the one
    // sent at 1 second was lost.
    EventsModel::SHOW_BOTTOM_TOASTER.Raise("third");
    engine.StepFor(1);
    EXPECT_THAT(Texts(), ElementsAre("third"));
    engine.StepFor(1);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Toasts, SlidingToastsTakeTurnsOfThreeSecondsAndSkipUnknownKeys) {
    for (const char* key : {"opp_used_retry", "unknown", "opp_used_hint"})
        EventsModel::SHOW_SLIDING_TOASTER.Raise(key);
    engine.StepFor(2.4F);
    EXPECT_THAT(Texts(), ElementsAre("Opponent used a retry"));
    // Now 3.9 seconds in. The first turn ended at 3 and the second is running; had the unknown key
    // taken a turn, the hint would not show before 6.
    engine.StepFor(1.5F);
    EXPECT_THAT(Texts(), ElementsAre("Opponent used a hint"));
    engine.StepFor(2.5F);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Toasts, SlidingToastsEndWithTheirScene) {
    for (const char* key : {"opp_used_retry", "opp_used_hint"}) EventsModel::SHOW_SLIDING_TOASTER.Raise(key);
    engine.StepFor(1);
    Scenes::Load("Empty");
    // The first toast would normally still be visible at 2 seconds. Its absence shows that the
    // scene took it along, and that the queued one didn't move up.
    engine.StepFor(1);
    EXPECT_THAT(Texts(), IsEmpty());
}

// With the game's own fonts, at the sizes of a small phone, a tall one and a tablet.
class ToastsOnScreen : public VeteranTest {
protected:
    // The message at its own size, whole, where nothing cuts it off.
    static void ExpectWhole(const Node& toast, Rect visible) {
        // Half a unit is allowed for rounding. The height is measured at the label's real width,
        // so wrapped lines count, and an intersection equal to the rectangle means that no side
        // sticks out.
        const Ref<Label> label = toast.GetAllWithin<Label>().front();
        const Rect rect = label->GetNode().WorldRect();
        SCOPED_TRACE(label->Text());
        EXPECT_LE(label->ContentWidth(), rect.Size().x + 0.5F);
        EXPECT_LE(label->ContentHeight(rect.Size().x), rect.Size().y + 0.5F);
        EXPECT_EQ(rect.Intersection(visible), rect);
    }
    static Rect Canvas() { return {-Screen::CanvasSize() / 2, Screen::CanvasSize() / 2}; }
};

TEST_F(ToastsOnScreen, TheLongestMessagesShowWhole) {
    for (const Vec2 size : {Vec2{540, 960}, Vec2{1080, 2400}, Vec2{900, 1200}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.size = size;
        // The size has to be set before the start, and each round starts the lobby anew.
        StartInLobby();
        for (const char* key : {"opp_used_hint", "opp_used_retry", "opp_used_extraTime"}) {
            EventsModel::SHOW_SLIDING_TOASTER.Raise(key);
            WaitUntil([] { return Scenes::Find("slidingToast") != nullptr; }, key);
            // Slid in, and not yet on its way out.
            Step(1.5);
            // A sliding toast is clipped to the page as well as by the screen, so it must fit in
            // what both leave visible.
            const Ref<Node> page = Scenes::Find("edge")->Get<ClipRectToTarget>()->Target();
            ExpectWhole(*Scenes::Find("slidingToast"), page->WorldRect().Intersection(Canvas()));
            // Without this wait the next search could find the toast that is just leaving.
            WaitUntil([] { return Scenes::Find("slidingToast") == nullptr; }, "the toast to leave");
        }
        EventsModel::SHOW_BOTTOM_TOASTER.Raise("Ads are not available right now!");
        Step(0.5);
        ExpectWhole(*Scenes::Find("toast"), Canvas());
    }
}

}  // namespace
}  // namespace torvik
