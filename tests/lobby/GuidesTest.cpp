// The hands, tips and lessons of the first battles.
#include "core/sound/Sounds.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "tests/match/battle/BattleTest.h"
#include "tests/stories/TapThrough.h"

namespace torvik {
namespace {

class Guides : public BattleTest {
protected:
    // Begins a battle of two puzzles and gives the first one its own setting for the hand's move.
    // With "Wide" the list is "Wide,Mate2" and the section is [Wide].
    void BeginPointing(int battle, const std::string& move, const std::string& puzzle = "Mate1") {
        Prepare(battle);
        Begin(puzzle + ",Mate2", "[" + puzzle + "]\nhandPointerMove = " + move);
        Player().WaitForTurn();
    }

    static bool IsPointing() { return Scenes::Find("Hand")->IsActiveInTree(); }

    // A marker counts only while the hand is showing, so one left in place from earlier cannot
    // pass. It must cover the centre of the square's tile.
    static bool Marks(std::string_view marker, std::string_view square) {
        const GridPoint tile = Match().Board().ConvertChessPositionToChessTile(square);
        return IsPointing() && Scenes::Find(marker)->WorldRect().Contains(Match().Board().CenterOf(tile));
    }
};

TEST_F(Guides, TheHandShowsTheNodesMoveAfterAWhileAndNotAgainOnARetry) {
    BeginPointing(3, "a1a2");
    // The two steps bracket the delay: no hand at 2.8 seconds, a hand at 3.2.
    Step(2.8);
    EXPECT_FALSE(IsPointing());
    Step(0.4);
    EXPECT_TRUE(Marks("FromPos", "a1") && Marks("ToPos", "a2"));
    // Round the loop, and back at the start.
    const float startHeight = Scenes::Find("Hand")->WorldPosition().y;
    Step(1);
    EXPECT_GT(Scenes::Find("Hand")->WorldPosition().y, startHeight + 50);
    Step(0.9);
    EXPECT_NEAR(Scenes::Find("Hand")->WorldPosition().y, startHeight, 20);

    Player().Move("a1a2");
    EXPECT_FALSE(IsPointing());
    Tap("retry");
    Step(3.5);
    EXPECT_FALSE(IsPointing());
}

// Although the setting says a1a2, the hand ends on a8 here, so in battle 1 the setting does not
// decide. The move is made before the delay is over, which is why the four seconds after it must
// stay empty.
TEST_F(Guides, InTheFirstBattleTheHandFollowsTheHintAndReturnsOnARetry) {
    BeginPointing(1, "a1a2");
    Player().Move("a1a2");
    Step(4);
    EXPECT_FALSE(IsPointing()) << "a move drops a hand that is still waiting";
    Tap("retry");
    Step(3.5);
    EXPECT_TRUE(Marks("ToPos", "a8"));
}

// The string holds two squares of unequal length, a1 and l12. Reading two characters for each
// would end on l1.
TEST_F(Guides, TheHandFindsRanksOfTwoDigits) {
    BeginPointing(3, "a1l12", "Wide");
    Step(3.2);
    EXPECT_TRUE(Marks("ToPos", "l12"));
}

TEST_F(Guides, AMalformedHandMoveIsLoggedAndShowsNothing) {
    int faults = 0;
    for (const char* move : {"a1", "a1z9", "????"}) {
        BeginPointing(3, move);
        Step(3.2);
        EXPECT_FALSE(IsPointing()) << move;
        // The log keeps growing over the three rounds, so each total is compared with the one
        // before: a round that logs nothing new fails.
        EXPECT_GT(std::ssize(log.Errors()), std::exchange(faults, static_cast<int>(log.Errors().size())))
            << move;
        Player().PlayPuzzle(Answer::Right);
        Quit();
    }
}

class MultiplierLesson : public Guides {
protected:
    // The lesson belongs to the third puzzle, so the two before it are solved first.
    void ReachIt() {
        Prepare(2);
        Begin("Mate1,Mate2,Coins");
        Player().PlayPuzzle(Answer::Right);
        Player().PlayPuzzle(Answer::Right);
        WaitForText("That badge");
        Step();
    }
};

TEST_F(MultiplierLesson, StopsTimeForAMomentOnItsOwnPuzzle) {
    ReachIt();
    EXPECT_EQ(Match().intTotalQuestionsPlayed(), 2);
    // A look away and back does not open the board while time stands.
    SetFocus(false);
    SetFocus(true);
    // The lesson ends between these two steps although the time scale is zero, so its own wait
    // cannot run on scaled time.
    Step(3.3);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(OndrixUtils::isGamePaused());
    Step(0.3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(HasText("That badge"));
    Player().PlayPuzzle(Answer::Right);
}

TEST_F(MultiplierLesson, LetsTimeAndSoundRunAgainIfTheBattleIsLeftMeanwhile) {
    ReachIt();
    OndrixUtils::GoToLobby();
    WaitForScene("MainMenuScene");
    // The scale outlives the battle's scene. Left at zero, it would hold up the lobby too.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(OndrixUtils::isGamePaused());
}

TEST_F(Guides, TheLobbyAndTheResultPointTheWayAtFirstOnly) {
    const auto pointsTheWay = [] { return Scenes::Find("guideHand")->IsActiveInTree(); };
    for (const int battle : {3, 4}) {
        Prepare(battle);
        // Taps through whatever comes first until the lobby's music plays; only then is the
        // guiding hand looked for.
        TapThrough(*this, [&] { return sounds.IsLooping("bg_loop"); }, {});
        Step(0.1);
        EXPECT_EQ(pointsTheWay(), battle == 3);
        Quit();
    }
    // Neighbouring battles pin each limit: the result's line belongs to battle 2 and is gone in 3,
    // as the lobby's hand is there in 3 and gone in 4.
    for (const int battle : {2, 3}) {
        Prepare(battle);
        Begin("Mate1");
        Player().PlayBattle();
        Step(3);
        EXPECT_EQ(HasText("Now it counts!"), battle == 2);
        Quit();
    }
}

}  // namespace
}  // namespace torvik
