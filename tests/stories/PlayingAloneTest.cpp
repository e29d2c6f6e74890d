// A player with no server: every battle is against a bot, and bots fill the boards. What the battles cost,
// how a week is won, and how the ladder's and the league's rewards reach the player.
#include "backend/protocol/BotCast.h"
#include "backend/protocol/Leagues.h"
#include "core/DI.h"
#include "core/GameRuntimeData.h"
#include "core/results/MatchStatsData.h"
#include "economy/EconomyManager.h"
#include "economy/wallet/MatchResultData.h"
#include "engine/scene/Scenes.h"
#include "lobby/menu/MainMenuScene.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "support/Json.h"
#include "support/Text.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;

class PlayingAlone : public VeteranTest {
protected:
    static int BotsShown(const std::vector<std::string>& texts) {
        return static_cast<int>(std::ranges::count_if(kBotCast, [&](const CastBot& bot) {
            return std::ranges::find(texts, text::ToLower(std::string(bot.name))) != texts.end();
        }));
    }

    static Task<> Fetch(std::string board, std::optional<LeaderboardPage>* page) {
        *page = co_await DI::di().nakamaClient->ListLeaderboard(std::move(board));
    }

    // As the server has it, which the tab shows.
    LeaderboardPage Board(const std::string& board) {
        std::optional<LeaderboardPage> page;
        DI::di().nakamaClient->Run(Fetch(board, &page));
        WaitUntil([&] { return page.has_value(); }, "the board " + board);
        return *page;
    }

    static int ScoreOf(const LeaderboardRecord& record) { return std::stoi(record.score); }
    static LeaderBoardMetaData Shown(const LeaderboardRecord& record) {
        return ParseJson(record.metadata).get<LeaderBoardMetaData>();
    }
    static int OwnRank(const LeaderboardPage& page) { return std::stoi(page.ownerRecords.at(0).rank); }
};

TEST_F(PlayingAlone, EveryBattleAfterTheTutorialTakesItsFeeAndADefeatPaysAsAMatchmadeOne) {
    StartInLobby();
    Tap("play");
    WaitForScene(kBattle, 40);
    EXPECT_TRUE(DI::di().pvpGameManager->isPvB());
    EXPECT_EQ(IntPref("lastBattleFee"), 50);
    EXPECT_EQ(Coins(), kCoins - 50);

    BattlePlayer(Drive()).PlayBattle({Answer::None});
    ASSERT_EQ(GameRuntimeData::LastResult().Stats->MatchOutcome, MatchStatsData::Outcome::PLAYER_LOST);
    Tap("home");
    WaitForScene(kLobby);
    EXPECT_EQ(Coins(), kCoins - 50 + 10);
}
// The result screen tells a milestone's reward as the ladder does, and the wallet grows by what it shows.
TEST_F(PlayingAlone, AMilestoneReachedInABattleIsShownAndClaimedOnItsResult) {
    SetPref("progress-trophy", 10);
    StartInLobby();
    const int hints = IntPref("inventory-hintCount");
    Tap("play");
    BattlePlayer(Drive()).PlayBattle();
    WaitForText("You have cleared a Milestone!");
    EXPECT_TRUE(HasText("CONGRATULATIONS!"));
    EXPECT_TRUE(HasText("+ 100")) << testing::PrintToString(Texts());
    Tap("claim");
    Tap("home");
    ReachPlay();
    EXPECT_EQ(Coins(), kCoins - 50 + 100 + 100);
    EXPECT_EQ(IntPref("inventory-hintCount"), hints + 1);
}

// The league's rivals play through the week: one win does not beat them, and outscoring them all does.
TEST_F(PlayingAlone, RivalsFillBothBoardsAndAWeekIsWonByOutscoringThem) {
    StartInLobby();
    Tap("play");
    BattlePlayer(Drive()).PlayBattle();
    Tap("home");
    OpenTab("tabLeague");
    WaitForText("Ends in");
    EXPECT_GE(BotsShown(Texts()), 5) << testing::PrintToString(Texts());
    const LeaderboardPage midweek = Board("Bronze");
    EXPECT_EQ(midweek.records.size(), 10U);

    AdvanceClock(3 * 24h);
    const LeaderboardPage weekend = Board("Bronze");
    int grown = 0;
    for (const LeaderboardRecord& rival : weekend.records) {
        const auto before = std::ranges::find(midweek.records, rival.ownerId, &LeaderboardRecord::ownerId);
        ASSERT_NE(before, midweek.records.end()) << "a week keeps its rivals";
        EXPECT_GE(ScoreOf(rival), ScoreOf(*before));
        grown += ScoreOf(rival) > ScoreOf(*before);
    }
    EXPECT_GE(grown, 3);

    Tap("world");
    WaitForText("Hall of Fame");
    // The world board holds its own cast and the league's, each rival as on the league's board.
    const LeaderboardPage world = Board("world");
    EXPECT_GE(world.records.size(), 20U);
    for (const LeaderboardRecord& rival : Board("Bronze").records) {
        const auto there = std::ranges::find(world.records, rival.ownerId, &LeaderboardRecord::ownerId);
        ASSERT_NE(there, world.records.end()) << rival.username;
        EXPECT_EQ(Shown(rival).arena, Shown(*there).arena) << rival.username;
        EXPECT_EQ(Shown(rival).trophy, Shown(*there).trophy) << rival.username;
    }
    EXPECT_GT(BotsShown(Texts()), 5);

    // Sitting out the rest of the week leaves one win behind the rivals, and pays no first prize.
    const int top = ScoreOf(Board("Bronze").records.front());
    ASSERT_GT(top, 20);
    Quit();
    AdvanceClock(4 * 24h);
    StartInLobby();
    ReachPlay();
    EXPECT_LT(Coins() - kCoins, 2000);
    const std::string league = DI::di().nakamaClient->selfMetaData()->tournament.id;

    // This week the player outscores every rival there will be, and the week is won.
    DI::di().economyManager->AddTrophy(600, true, false);
    ReachPlay();
    EXPECT_EQ(OwnRank(Board(league)), 1);
    const int before = Coins();
    Quit();
    AdvanceClock(7 * 24h);
    StartInLobby();
    WaitForText("Weekly Tournament Reward!");
    ReachPlay();
    EXPECT_EQ(Coins(), before + std::ranges::find(kLeagues, league, &League::id)->prizes[0]);
}

TEST_F(PlayingAlone, TheLeaguesCountdownMovesWhileItIsShownAndTheNextWeekFollows) {
    StartInLobby();
    DI::di().economyManager->AddTrophy(1, true, false);
    ReachPlay();
    OpenTab("tabLeague");
    WaitForText("Ends in 04d  11h 59m");
    Step(61);
    WaitForText("Ends in 04d  11h 58m");

    AdvanceClock(4 * 24h + 11h + 58min);
    Step(1.5);
    EXPECT_TRUE(HasText("Ends in 00d  00h 00m"));
    Step(60);
    WaitForText("Ends in 06d  23h");
    EXPECT_TRUE(HasText("Bronze League"));
}

TEST_F(PlayingAlone, AWeekThatEndsWhileTheLobbyIsOpenPaysThereAndThen) {
    LeaveTheBoardsToRealPlayers();
    StartInLobby();
    Tap("play");
    BattlePlayer(Drive()).PlayBattle();
    Tap("home");
    ReachPlay();
    const int before = Coins();
    AdvanceClock(5 * 24h);
    WaitForText("Weekly Tournament Reward!", 90);
    EXPECT_EQ(Coins(), before + 2000);
    EXPECT_TRUE(HasScene(kLobby));
}

// The week's prize comes on the first visit after it, once the offer and the gift boxes have been put aside
// unopened, and without a battle first.
TEST_F(PlayingAlone, AFinishedWeeksPrizeIsOfferedOnTheFirstVisitWhateverElseWaits) {
    LeaveTheBoardsToRealPlayers();
    const int before = WinABattleAndSitOutTheWeek();
    quietLobby = false;
    SetPref("sys_progressiap-strategy-progress", R"({"starterPackPurchased":false})");
    SetPref("sys_progresslobby-progress", R"({"dailyRewardTriggered":false})");
    SetPref("transaction_cd_lobby-progress", "01/01/2000 00:00:00");
    StartInLobby();
    for (const char* waiting : {"Yours only once!", "Pick a box!"}) {
        WaitForText(waiting);
        Tap("close");
    }
    WaitForText("Weekly Tournament Reward!");
    EXPECT_EQ(Coins(), before + 2000);
}

}  // namespace
}  // namespace torvik
