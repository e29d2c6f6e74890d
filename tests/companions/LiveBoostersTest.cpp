#include "tests/online/LiveTest.h"

namespace torvik {
namespace {

using LiveBoosters = LiveTest;

TEST_F(LiveBoosters, EachSideHearsOfTheOthersAndTheRefereeSaysHowMuchTimeIsAdded) {
    EditJson("cloud/Prod/Booster-Config-Set/boosters.json", [](Json& file) { file["extraTimeDelay"] = 99; });
    StartLiveBattle();
    Rival().habits.answer = backend::ScriptedPlayer::Answer::None;
    WaitForPuzzle(0);
    EXPECT_TRUE(HasText("+10s"));

    Rival().Send(OpCode::EXTRA_TIME_USED, BoosterUsedMsg{0});
    WaitForText("Opponent added time", 2);

    Tap("extraTime", 60);
    Step(1);
    EXPECT_EQ(Rival().Last<BoosterUsedBroadcast>(OpCode::EXTRA_TIME_BROADCAST).pid, Battle().selfPid());
    EXPECT_EQ(log.Count("QueueToaster :: opp_used_extraTime"), 1);
}

}  // namespace
}  // namespace torvik
