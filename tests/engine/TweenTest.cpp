/*
 * Checks tweens, sequences, easing curves and the Animator by moving the engine on by hand, so the
 * expected values follow from the sum of the steps. The fixture tests add their own nodes, set
 * something moving on them, step, and compare the result with what the durations work out to.
 * Callbacks leave a word in the diary, which shows their order and that none ran twice. The easing
 * test needs no engine and calls the curves directly.
 */
#include "engine/effects/Animator.h"
#include "engine/tween/Tween.h"
#include "tests/engine/EngineTest.h"

namespace torvik {
namespace {

using testing::ElementsAre;
using Tweens = EngineTest;

TEST_F(Tweens, StartFromTheValueAtTheEndOfTheirDelayAndLandExactly) {
    Node& node = AddNode();
    tween::MoveLocalX(node, 300, 1).SetDelay(0.5F).SetEase(Ease::Linear).OnComplete(Note(node, "done"));
    // The node moves to 100 after the tween is made but within its delay. At 1 s the tween is half
    // done, at 100 + (300 - 100) / 2 = 200; a start taken at creation would give another figure.
    node.SetLocalPosition({100, 7});
    engine.StepFor(1);
    EXPECT_NEAR(node.LocalPosition().x, 200, 0.1);
    engine.StepFor(0.5F);
    EXPECT_EQ(node.LocalPosition(), (Vec2{300, 7}));
    engine.StepFor(0.5F);
    EXPECT_THAT(diary, ElementsAre("done"));
}

TEST_F(Tweens, ALoopingSequenceRunsEveryCallbackOnceARound) {
    Node& node = AddNode();
    tween::Sequence(node)
        .AppendCallback(Note(node, "first"))
        .Append(tween::Scale(node, 2, 0.25F))
        .Join(tween::Fade(node, 0, 0.1F))
        .Append(tween::Scale(node, 5, 0.26F))
        .AppendCallback(Note(node, "last"))
        .SetLoops(Tween::kForever);
    // The fade runs beside the first scale, so a round lasts 0.25 + 0.26 = 0.51 s. Two rounds take
    // 1.02 s, which leaves the third 0.02 s old: its "first" has run, its "last" has not, and
    // scale and opacity have begun again from 1.
    engine.StepFor(1.04F);
    EXPECT_THAT(diary, ElementsAre("first", "last", "first", "last", "first"));
    EXPECT_LT(node.Scale().x, 1.2F);
    EXPECT_GT(node.Opacity(), 0.5F);
}

TEST_F(Tweens, AYoyoComesBackToWhereItBegan) {
    Node& node = AddNode();
    tween::Sequence(node)
        .Append(tween::Scale(node, 2, 0.25F))
        .Append(tween::Scale(node, 5, 0.25F))
        .SetLoops(2, Loop::Yoyo);
    engine.StepFor(0.5F);
    EXPECT_NEAR(node.Scale().x, 5, 0.01);
    // The way back takes 0.5 s, so this step passes the end and the scale must be exactly 1, not
    // just near it.
    engine.StepFor(0.6F);
    EXPECT_EQ(node.Scale().x, 1);
}

TEST_F(Tweens, KillingCompletesAllButTheSparedAndSurvivesCallbacksThatKillToo) {
    Node& node = AddNode();
    Node& spared = AddNode();
    // This callback kills everything again while the kill below is still at work, yet "step" and
    // "done" may each appear only once.
    tween::Scale(node, 3, 1).SetDelay(2).OnComplete({&node, [&] { tween::KillAllExcept({"toast"}, true); }});
    tween::Sequence(node).AppendInterval(1).AppendCallback(Note(node, "step")).OnComplete(Note(node, "done"));
    const Tween toast = tween::Fade(spared, 0, 1).SetId("toast");
    tween::KillAllExcept({"toast"}, true);
    EXPECT_EQ(node.Scale().x, 3);
    EXPECT_TRUE(toast.IsActive());
    engine.StepFor(4);
    EXPECT_THAT(diary, ElementsAre("step", "done"));
}

TEST_F(Tweens, PunchesAndShakesLeaveNoTraceHoweverTheyOverlapOrEnd) {
    Node& node = AddNode();
    const Affine home = node.ToWorld();
    tween::PunchScale(node, {0.5F, 0.5F}, 0.3F);
    engine.StepFor(0.05F);
    EXPECT_NEAR(node.ToWorld().xAxis.x, 1.5F, 0.05);
    tween::PunchScale(node, {0.5F, 0.5F}, 0.3F);
    tween::ShakePosition(node, 5, {.strength = 40});
    tween::Sequence(node).Append(tween::ShakeRotation(node, 5, {.strength = 25, .fadeOut = false}));
    // By now both punches of 0.3 s are over, but the shakes of 5 s still run, so Kill has to undo
    // them midway.
    engine.StepFor(0.53F);
    EXPECT_NE(node.ToWorld(), home);
    tween::Kill(node);
    EXPECT_EQ(node.ToWorld(), home);
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Eases are walked by number, so one added after InOutBounce is not covered. Neighbouring
    // points lie 0.001 apart, and the bound of 0.03 lets a curve be steep but not jump.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [&](int i) {
                return Eased(static_cast<Ease>(ease), static_cast<float>(i) / 1000);
            };
            ASSERT_NEAR(at(step), at(step + 1), 0.03) << "ease " << ease << " at " << step;
        }
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.7F), 1);
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5F), 0.75F);
}

TEST_F(Tweens, AnAnimatorReplaysItsEntryWhenShownAndReportsEachEnd) {
    Node& node = AddNode();
    auto& animator = node.Add<Animator>()
                         .AddState("In", {0.2F, [](Node& n, float t) { n.SetOpacity(t); }})
                         .AddState("Out", {0.2F, [](Node& n, float t) { n.SetOpacity(1 - t); }})
                         .AddTrigger("Hide", "Out")
                         .SetEntry("In");
    animator.onFinished.Subscribe(&node, [&](const std::string& state) { diary.push_back(state); });
    engine.StepFor(0.3F);
    animator.SetTrigger("Hide");
    engine.StepFor(0.3F);
    EXPECT_EQ(node.Opacity(), 0);
    node.SetActive(false).SetActive(true);
    engine.StepFor(0.3F);
    EXPECT_THAT(diary, ElementsAre("In", "Out", "In"));
}

}  // namespace
}  // namespace torvik
