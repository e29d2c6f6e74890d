// Each edition, in each environment, from the lobby through a battle and home again.
#include "core/GameRuntimeData.h"
#include "economy/wallet/MatchResultData.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

// The edition and the environment come as one pair, and the instantiation below combines 2
// editions with 3 environments into 6 runs.
class Editions : public VeteranTest, public testing::WithParamInterface<std::tuple<App, Environment>> {};

TEST_P(Editions, PlayABattle) {
    // Both options are set before the game starts, so that the whole run uses them.
    std::tie(options.edition, options.environment) = GetParam();
    StartInLobby();
    Tap("play");
    BattlePlayer(Drive()).PlayBattle();
    EXPECT_EQ(GameRuntimeData::LastResult().Stats->MatchOutcome, MatchStatsData::Outcome::PLAYER_WON);
    Tap("home");
    ReachPlay();
    // This holds despite the entry fee because a win pays more than it takes, as in 50 out and 100
    // back.
    EXPECT_GT(Coins(), kCoins);
    EXPECT_EQ(HasButton("cheats"), options.environment != Environment::Production);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, Editions,
                         testing::Combine(testing::Values(App::Torvik, App::Zandrel),
                                          testing::Values(Environment::Local, Environment::Staging,
                                                          Environment::Production)));

}  // namespace
}  // namespace torvik
