// A new player's way up to the third arena, by pointer alone.
#include "tests/economy/EconomyTest.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/stories/TapThrough.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;

class Climb : public EconomyTest {
protected:
    Climb() : EconomyTest(Player::New) {}

    void Fight(Answer answer) {
        TapThrough(*this, [&] { return HasScene("MatchMakingSim_Torvik"); }, {"continue", "play"});
        BattlePlayer(Drive()).PlayBattle({answer});
    }

    static int Arena() { return Progression().CompletedMilestonesCount(); }
};

TEST_F(Climb, PassesTwoWaitingRewardsADemotionAndAnArenaThatOpensOnItsDate) {
    LockArena(2, 59);
    EditJson(kEconomyFile, [](Json& file) {
        for (Json& arena : file["bigMilestones"]) arena["arenaRewards"]["win"]["economy"]["trophy"] = 50;
    });
    Start();

    // The first two battles give no trophies, and the third's result screen hands out no reward yet.
    for (int battle = 1; battle <= 4; ++battle) Fight(Answer::Right);
    EXPECT_EQ(TextPref("sys_progressbadge_pending_rewards"),
              R"([{"id":"SM_0_2","type":1},{"id":"BM_1","type":0}])");
    WaitForText("You have cleared a Milestone!");
    TapThrough(*this, [&] { return HasText("You have unlocked an Arena!"); }, {"home"});

    // The tutorial's opponent goes easy, so not every battle without an answer is lost.
    for (int battle = 1; battle <= 4 && Arena() == 2; ++battle) Fight(Answer::None);
    ASSERT_EQ(Arena(), 1);
    TapThrough(*this, [&] { return HasText("92/100"); }, {});

    for (int battle = 1; battle <= 3; ++battle) Fight(Answer::Right);
    EXPECT_EQ(Wallet().totalTrophy(), 240) << "the last win is cut at the locked arena";
    TapThrough(*this, [&] { return HasText("Unlocks in"); }, {"home", "ladder"});
    EXPECT_EQ(Arena(), 2);

    AdvanceClock(1h);
    TapThrough(*this, [&] { return HasText("You have unlocked an Arena!"); }, {});
    EXPECT_EQ(Arena(), 3);
    TapThrough(*this, [&] { return HasButton("play") && HasText("240/420"); }, {});
    EXPECT_FALSE(Progression().NewMSUnlockAvailable());
}

}  // namespace
}  // namespace torvik
