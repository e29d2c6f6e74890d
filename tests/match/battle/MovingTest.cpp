// Dragging and tapping on the board.
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "tests/match/battle/BattleTest.h"

namespace torvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Feeds pointer events to a running battle and checks which moves reach the game and whether a
// piece stays held. Every test starts on the player's turn, where SetUp leaves it. The events are
// posted either together, to be handled in one step, or with a step after each one. The outcome is
// read from the game's list of moves and from the held piece in the scene.
class Moving : public BattleTest {
protected:
    void SetUp() override {
        Begin("Mate1");
        Player().WaitForTurn();
    }

    static Vec2 At(std::string_view square) { return BattlePlayer::PixelOf(square); }
    static Input::Event Down(Vec2 pixel) { return Input::PointerDown{pixel}; }
    static Input::Event To(Vec2 pixel) { return Input::PointerMove{pixel}; }
    static Input::Event Up() { return Input::PointerUp{}; }

    void InOneFrame(std::initializer_list<Input::Event> events) {
        for (const Input::Event& event : events) Drive().Post(event);
        Step();
    }
    void FrameByFrame(std::initializer_list<Input::Event> events) {
        for (const Input::Event& event : events) InOneFrame({event});
    }

    static bool IsHolding() { return Scenes::Find("heldPiece")->IsActive(); }
    static const std::vector<std::string>& Moves() { return Match().Game().Moves(); }
};

TEST_F(Moving, APressShowsAtOnceAndADragMoves) {
    InOneFrame({Down(At("a1"))});
    EXPECT_TRUE(IsHolding());
    FrameByFrame({To(At("a2")), To(At("c5")), To(At("a8")), Up()});
    EXPECT_THAT(Moves(), ElementsAre("a1a8"));
    EXPECT_EQ(PieceOn("a8"), 'R');
    EXPECT_EQ(PieceOn("a1"), '.');
    EXPECT_FALSE(IsHolding());
}

TEST_F(Moving, AWholeDragWithinOneFrameMoves) {
    InOneFrame({Down(At("a1")), To(At("a8")), Up()});
    EXPECT_THAT(Moves(), ElementsAre("a1a8"));
}

TEST_F(Moving, AMoveHurriesNoAnimationBeyondTheBoard) {
    Node& elsewhere = Scenes::Root().AddChild();
    tween::Fade(elsewhere, 0, 100);
    Player().Move("a1a8");
    EXPECT_GT(elsewhere.Opacity(), 0.9F);
}

TEST_F(Moving, TwoTapsMoveEvenIfBothSlipOverAnEdge) {
    // Half the way from a1 to b1. Each tap goes down 3 pixels short of that point and comes up 3
    // pixels past it, so read as a drag it would end on the next square.
    const Vec2 toEdge = (At("b1") - At("a1")) / 2;
    const Vec2 slip{3, 0};
    FrameByFrame({Down(At("a1") + toEdge - slip), To(At("a1") + toEdge + slip), Up()});
    Step(1);
    EXPECT_TRUE(IsHolding());
    FrameByFrame({Down(At("a8") + toEdge - slip), To(At("a8") + toEdge + slip), Up()});
    EXPECT_THAT(Moves(), ElementsAre("a1a8"));
}

TEST_F(Moving, GesturesThatAreNoMovePutThePieceBack) {
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"an illegal target", [&] { FrameByFrame({Down(At("a1")), To(At("a8")), To(At("b8")), Up()}); }},
        {"outside the window", [&] { FrameByFrame({Down(At("a1")), To(At("a8")), To({-40, 2000}), Up()}); }},
        {"there and back", [&] { FrameByFrame({Down(At("a1")), To(At("a2")), To(At("a1")), Up()}); }},
        {"another own piece", [&] { FrameByFrame({Down(At("a1")), Up(), Down(At("g1")), Up()}); }},
        {"a black piece", [&] { FrameByFrame({Down(At("h7")), To(At("h6")), Up()}); }},
        {"a long press",
         [&] {
             InOneFrame({Down(At("a1"))});
             Step(0.35);
             InOneFrame({Up()});
         }},
        {"lost focus",
         [&] {
             // The release comes while the focus is away, and the focus that returns must not
             // revive the drag.
             FrameByFrame({Down(At("a1")), To(At("a8")), Input::Focus{false}, Up(), Input::Focus{true}});
         }},
    };
    // The gestures share one battle, so each has to leave the board as it found it. A move played
    // by one would spoil the rest, hence the ASSERT that ends the test.
    for (const auto& [name, gesture] : gestures) {
        gesture();
        EXPECT_FALSE(IsHolding()) << name;
        ASSERT_THAT(Moves(), IsEmpty()) << name;
        EXPECT_TRUE(Match().CanPlayerMove()) << name;
    }
}

TEST_F(Moving, ACancelledDragLeavesNothingForTheNextTapToPlay) {
    FrameByFrame({Down(At("a1")), Up(), To(At("a2")), Down(At("g1")), Up()});
    // The tap on g1 above only put a1 back. This one picks g1 up, and the next one, on g2, plays
    // it.
    InOneFrame({Down(At("g1")), Up()});
    EXPECT_THAT(Moves(), IsEmpty());
    InOneFrame({Down(At("g2")), Up()});
    EXPECT_THAT(Moves(), ElementsAre("g1g2"));
}

TEST_F(Moving, APieceHeldWhenTheTimeRunsOutIsNotPlayed) {
    FrameByFrame({Down(At("a1")), To(At("a8"))});
    // The pointer is still down when the time ends, so the release that follows must find no piece
    // to drop.
    Step(10.2);
    EXPECT_FALSE(IsHolding());
    InOneFrame({Up()});
    EXPECT_THAT(Moves(), IsEmpty());
}

}  // namespace
}  // namespace torvik
