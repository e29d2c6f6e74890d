/*
 * Has the game create bots for chosen battles and reads back the profile that each one got: name,
 * trophies, rating and flag. The battle is chosen through the saved match count, so that must be
 * set before the bot is created. The last test looks up flags in a hand-written list instead and
 * needs no battle.
 */
#include "core/saving/ProgressSaver.h"
#include "economy/wallet/EloManager.h"
#include "lobby/progression/ProgressionSystem.h"
#include "online/profile/BotListManager.h"
#include "online/profile/FlagsManager.h"
#include "tests/match/battle/BattleTest.h"

namespace torvik {
namespace {

class BotIdentity : public BattleTest {
protected:
    static OpponentBotProfile NewBotFor(int battle) {
        // Battle n follows n - 1 finished matches: NewBotFor(3) saves a count of 2.
        DI::di().progressSaver->SetMatchCount(battle - 1);
        OndrixUtils::CreateNewBot();
        return OndrixUtils::GetCurrentBotProfile();
    }
};

TEST_F(BotIdentity, TheTutorialHasItsOwnFacesAndLaterBotsVaryWithinTheArena) {
    Prepare();
    EXPECT_EQ(NewBotFor(1).name, "Pip");
    EXPECT_EQ(NewBotFor(2).name, "Shelly");

    std::set<std::string> names;
    const FlagsObject& flags = FlagsManager::obj();
    for (int draw = 0; draw < 300; ++draw) {
        const OpponentBotProfile bot = NewBotFor(3);
        names.insert(bot.name);
        EXPECT_THAT(bot.trophyCount, testing::AllOf(testing::Ge(0), testing::Le(98)));
        // Two trophies are worth one point: a bot with 98 is rated 49 above the base.
        EXPECT_EQ(bot.elo(), EloManager::GetEloBaseLevel() + bot.trophyCount / 2);
        EXPECT_NE(flags.GetSpriteForCountry(bot.flag), flags.defaultFlag) << bot.name;
    }
    EXPECT_GT(names.size(), 20U);
    EXPECT_FALSE(names.contains("Pip"));

    Switch([](FeatureSwitchModel& switches) { switches.freeMatchesEnd = 50; });
    EXPECT_NO_THROW(NewBotFor(50));
}

TEST_F(BotIdentity, InTheLastArenaABotHasThatArenasRequirement) {
    SetPref("progress-coins", 500);
    SetPref("progress-trophy", 100000);
    Prepare();
    const auto [requirement, end] = DI::di().progressionSystem->arenaTrophyRange();
    // A negative end means no upper limit, which proves that 100000 trophies did reach the last
    // arena.
    ASSERT_LT(end, 0);
    EXPECT_GT(requirement, 0);
    EXPECT_EQ(NewBotFor(30).trophyCount, requirement);
}

TEST(BotFlags, AnUnlistedIdGetsTheDefaultOrElseTheFirstFlag) {
    const Engine engine;
    BotFlagConfig config{.botFlags = {{"Ana", "PRT"}, {"Bo", "SWE"}}, .defaultFlag = " "};
    EXPECT_EQ(config.GetBotFlag("Bo"), "SWE");
    // Names match by case, and a default of one blank counts as none, so the first flag in the
    // list is given.
    EXPECT_EQ(config.GetBotFlag("bo"), "PRT");
    config.defaultFlag = "FIN";
    EXPECT_EQ(config.GetBotFlag("bo"), "FIN");
}

}  // namespace
}  // namespace torvik
