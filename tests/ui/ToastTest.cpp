#include "core/EventsModel.h"
#include "tests/ui/UiTest.h"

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
    engine.StepFor(1.5F);
    EXPECT_THAT(Texts(), ElementsAre("Opponent used a hint"));
    engine.StepFor(2.5F);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Toasts, SlidingToastsEndWithTheirScene) {
    for (const char* key : {"opp_used_retry", "opp_used_hint"}) EventsModel::SHOW_SLIDING_TOASTER.Raise(key);
    engine.StepFor(1);
    Scenes::Load("Empty");
    engine.StepFor(1);
    EXPECT_THAT(Texts(), IsEmpty());
}

}  // namespace
}  // namespace torvik
