/*
 * Runs the visual effects frame by frame in a bare engine and checks what a player would see.
 * Visibility is read as a pattern of shown and hidden children, which Shown writes and ChangesOver
 * collects while it advances the frames. Completion callbacks leave entries in the fixture's
 * diary, whose order matters. An effect has to be started before ChangesOver is called, since that
 * is what lets the time pass.
 */
#include "economy/hud/VFXManager.h"
#include "engine/effects/Animator.h"
#include "tests/ui/UiTest.h"
#include "ui/effects/Animatables.h"
#include "ui/effects/IdleAnimations.h"
#include "ui/effects/ObjectFlyVFX.h"
#include "ui/effects/PointerAnimationHelper.h"

namespace torvik {
namespace {

using testing::ElementsAre;

class Effects : public UiTest {
protected:
    // A letter for each child of the node: "x" if it shows.
    static std::string Shown(const Node& parent) {
        std::string shown;
        for (const auto& child : parent.Children()) shown += child->IsActive() ? 'x' : '-';
        return shown;
    }

    // Keeps a pattern only when it differs from the last one, so the result tells the order of the
    // changes but not their timing. The state is read before each frame runs; what the final frame
    // changes goes unseen.
    std::vector<std::string> ChangesOver(int frames, const Node& parent) {
        std::vector<std::string> changes{Shown(parent)};
        for (int frame = 0; frame < frames; ++frame, Frame()) {
            if (Shown(parent) != changes.back()) changes.push_back(Shown(parent));
        }
        return changes;
    }

    ObjectFlyVFX& LaunchThreeFlyers() {
        auto& effect = AddNode().Add<ObjectFlyVFX>(
            ObjectFlyVFX::Settings{.flyAnimationPrefab = [](Node&) {}, .spawnToFlyInterval = 0.1F});
        effect.Setup(3);
        effect.StartFlying({0, 0}, {300, 700}, Note("all"), Note("one"));
        return effect;
    }
};

TEST_F(Effects, FlyersLeaveInTurnAndCompleteWithTheLastLanding) {
    const Node& flyers = LaunchThreeFlyers().GetNode();
    EXPECT_THAT(ChangesOver(60, flyers), ElementsAre("x--", "xx-", "xxx", "---"));
    // The last landing reports the whole flight before it reports itself, hence "all" ahead of the
    // third "one".
    EXPECT_THAT(diary, ElementsAre("one", "one", "all", "one"));
    for (const auto& flyer : flyers.Children()) EXPECT_NEAR(flyer->WorldPosition().y, 700, 0.01);
}

TEST_F(Effects, AStoppedFlightIsHiddenAtOnceAndCompletesOnlyOnce) {
    ObjectFlyVFX& effect = LaunchThreeFlyers();
    engine.StepFor(0.28F);
    effect.StopFlying();
    // The first sample is taken before a frame runs, so StopFlying itself must have hidden the
    // flyers. The 60 frames after it give a leftover landing the chance to note a second "all".
    EXPECT_THAT(ChangesOver(60, effect.GetNode()), ElementsAre("---"));
    EXPECT_THAT(diary, ElementsAre("all", "one", "one"));
}

TEST_F(Effects, WithoutACounterBarAFlightOfCoinsStillCompletes) {
    const auto manager = scenes::AddFlyEffects(Scenes::Root()).Get<VFXManager>();
    Frame();
    manager->ShowCoinFlyToHUD(AddNode(), Note("done"));
    // No frame runs after the call, so the flight has to complete before ShowCoinFlyToHUD returns.
    EXPECT_THAT(diary, ElementsAre("done"));
}

TEST_F(Effects, PointersShowOneAtATimeUntilTheyAreDisabled) {
    Node& row = AddNode();
    auto& pointers = row.Add<PointerAnimationHelper>(PointerAnimationHelper::View{
        .pointers = {row.AddChild(), row.AddChild()}, .cycleTime = 0.1F, .loops = 2});
    pointers.StartShowing();
    // Two loops over two pointers make four turns, and then none is left showing.
    EXPECT_THAT(ChangesOver(60, row), ElementsAre("x-", "-x", "x-", "-x", "--"));
    pointers.StartShowing();
    pointers.DisableAll();
    EXPECT_THAT(ChangesOver(60, row), ElementsAre("--"));
}

TEST_F(Effects, StaggeredAnimatorsAppearInOrder) {
    Node& row = AddNode();
    for (int dot = 0; dot < 3; ++dot) row.AddChild().Add<Animator>();
    row.Add<OffsetAnimation>(0.1F, 0.2F);
    Frame();
    EXPECT_THAT(ChangesOver(40, row), ElementsAre("---", "x--", "xx-", "xxx"));
}

TEST_F(Effects, IdleMotionStaysWithinItsBoundsHoweverLongItRuns) {
    Node& dancer = AddNode().Add<Ondrix::UIDancer>().GetNode();
    Node& pulser = AddNode().Add<UIElementPulseAnimation>().GetNode();
    float widestAngle = 0;
    float largestScale = 0;
    for (int frame = 0; frame < 3600; ++frame, Frame()) {
        widestAngle = std::max(widestAngle, std::abs(dancer.Rotation()));
        largestScale = std::max(largestScale, pulser.Scale().x);
    }
    // The lower bound proves that the dancer moves, the upper one that its angle doesn't build up
    // over 3600 frames.
    EXPECT_GT(widestAngle, 1.15F);
    EXPECT_LT(widestAngle, 2.6F);
    EXPECT_FLOAT_EQ(largestScale, 1.1F);
}

TEST_F(Effects, AZoomPlayedAgainShowsForItsWholeLength) {
    auto& zoom = AddNode().SetActive(false).Add<ScaleZoomAnimation>();
    zoom.DoAnimation();
    engine.StepFor(0.8F);
    zoom.DoAnimation();
    engine.StepFor(0.8F);
    // This is 1.6 seconds after the first play and 0.8 after the second. A play ends within 1.2
    // seconds, as the last check shows, so an end left over from the first would have hidden the
    // node by now.
    EXPECT_TRUE(zoom.GetNode().IsActive());
    engine.StepFor(0.4F);
    EXPECT_FALSE(zoom.GetNode().IsActive());
}

}  // namespace
}  // namespace torvik
