/*
 * Reports trophy counts as a game client would and checks what the server makes of them: the world
 * board, the weekly leagues with their prizes and promotions, and boards filled up with bots.
 * Tests sign players in by name, Report their trophies, Jump the clock past the end of a week and
 * then read boards, leagues and prizes. Signing in under the same name gives the same account, and
 * a Restart shows that a result was stored.
 */
#include "backend/accounts/Accounts.h"
#include "backend/protocol/Leagues.h"
#include "backend/protocol/Names.h"
#include "backend/protocol/SelfMetaData.h"
#include "tests/backend/BackendTest.h"

namespace torvik::backend {
namespace {

using testing::ElementsAre;
// A league week ends on Monday at midnight UTC, so a jump of this length crosses exactly one end,
// whatever the day it starts on.
constexpr std::chrono::weeks kWeek{1};

class LeaderboardsTest : public BackendTest {
protected:
    // Each claims to be in the highest league, which must count for nothing.
    void Report(const Session& session, std::initializer_list<int> trophyCounts) {
        // Each count is a call of its own, in the order given, because a league score is built
        // from the rises between one report and the next.
        for (const int trophies : trophyCounts) {
            Call(
                session, Procedure::kUpdateMetadata,
                SelfMetaData{.profile = {"fox", "PRT"}, .economy = {0, trophies}, .tournament = {"Diamond"}});
        }
    }

    // Passes the player's own account id along, so ownerRecords holds their record even when the
    // page is too short to show it.
    LeaderboardPage List(const Session& session, const std::string& board, int limit = 50) {
        return Await(
            Server().ListLeaderboard(session, board, {Await(Server().GetAccount(session)).id}, limit));
    }

    std::vector<std::string> Scores(const Session& session, const std::string& board) {
        std::vector<std::string> scores;
        for (const LeaderboardRecord& record : List(session, board).records) scores.push_back(record.score);
        return scores;
    }

    std::string LeagueOf(const Session& session) {
        return ParseJson(Await(Server().GetAccount(session)).metadata).get<SelfMetaData>().tournament.id;
    }

    int Claim(const Session& session) { return Call(session, Procedure::kGetTournamentReward).at("coins"); }
};

TEST_F(LeaderboardsTest, TheWorldGoesByTrophiesHeldAndALeagueByThoseGained) {
    const Session ann = SignIn("ann");
    EXPECT_TRUE(List(ann, "world").records.empty());
    // The world shows the last count, 40. The league adds up the rises and ignores the fall: 0 to
    // 30 and 10 to 40 make 60. The veteran's first report is only a starting point, so 900 then
    // 910 gains 10.
    Report(ann, {0, 30, 10, 40});
    Report(SignIn("veteran"), {900, 910});
    EXPECT_THAT(Scores(ann, "world"), ElementsAre("910", "40"));
    EXPECT_THAT(Scores(ann, "Bronze"), ElementsAre("60", "10"));
    EXPECT_TRUE(List(ann, "Diamond").records.empty());
    EXPECT_EQ(StatusOf(Server().ListLeaderboard(ann, "daily", {}, 50)), 404);

    const LeaderboardRecord own = List(ann, "Bronze").ownerRecords.at(0);
    EXPECT_EQ(own.username, ann.username);
    EXPECT_EQ(own.expiryTime, "2031-03-17T00:00:00Z");
    // The trophy in the metadata is the count held, 40, and not the league score of 60.
    EXPECT_EQ(own.metadata, R"({"dp":"fox","elo":"","arena":0,"country":"PRT","trophy":"40"})");
    EXPECT_EQ(List(ann, "world").ownerRecords.at(0).expiryTime, "");
}

// Each drop to nothing and climb back would otherwise count in full.
TEST_F(LeaderboardsTest, ALeagueScoreIsBoundedAsTrophiesAre) {
    const Session ann = SignIn("ann");
    // Thirty climbs from nothing to the top would add up to thirty times kMaxTrophies, but the
    // score stops at one. A report above the limit is refused with 400 and changes neither board.
    for (int i = 0; i < 30; ++i) Report(ann, {0, kMaxTrophies});
    EXPECT_EQ(StatusOf(Server().Rpc(ann, Procedure::kUpdateMetadata,
                                    DumpJson(SelfMetaData{.economy = {0, kMaxTrophies + 1}}))),
              400);
    EXPECT_THAT(Scores(ann, "Bronze"), ElementsAre(std::to_string(kMaxTrophies)));
    EXPECT_THAT(Scores(ann, "world"), ElementsAre(std::to_string(kMaxTrophies)));
}

TEST_F(LeaderboardsTest, OwnRankIsGivenBeyondThePageAndTiesGoToWhoeverCameFirst) {
    const std::vector players{SignIn("a"), SignIn("b"), SignIn("c"), SignIn("d")};
    Report(players[3], {70});
    // C reaches 50 a second before A and B do. Reporting the same 50 again later must not cost C
    // that place, which leaves D, C, A, B.
    Report(players[2], {50});
    Jump(1s);
    Report(players[0], {50});
    Report(players[1], {50});
    Jump(1s);
    Report(players[2], {50});

    const LeaderboardPage page = List(players[0], "world");
    std::vector<std::string> ranks;
    for (const Session& player : players) {
        // A page of one holds only the leader, yet each player still learns their true rank. Ranks
        // count from 1, so rank 3 is index 2 of the full page.
        const LeaderboardPage top = List(player, "world", 1);
        EXPECT_EQ(top.records.size(), 1);
        ranks.push_back(top.ownerRecords.at(0).rank);
        EXPECT_EQ(page.records.at(std::stoul(ranks.back()) - 1).username, player.username);
    }
    EXPECT_THAT(ranks, ElementsAre("3", "4", "2", "1"));
}

TEST_F(LeaderboardsTest, AFinishedWeekPaysAndPromotesItsFirstFourExactlyOnce) {
    std::vector<Session> players;
    for (int place = 0; place < 5; ++place) {
        players.push_back(SignIn(std::to_string(place)));
        Report(players.back(), {0, 100 - place});
    }
    // The week is still running, so there is nothing to claim yet.
    EXPECT_EQ(Claim(players[0]), 0);
    Jump(kWeek);
    Restart();

    // Both claims are sent before either is awaited. The prize must go to one of them alone, even
    // when they overlap.
    const auto one = Server().Rpc(players[0], Procedure::kGetTournamentReward, "");
    const auto another = Server().Rpc(players[0], Procedure::kGetTournamentReward, "");
    EXPECT_THAT((std::vector{Await(one), Await(another)}),
                ElementsAre(R"({"coins":2000})", R"({"coins":0})"));
    Restart();

    std::vector<std::string> outcomes;
    // C++ leaves open whether LeagueOf or Claim runs first here, so each expected pair has to hold
    // in either order.
    for (const Session& player : players)
        outcomes.push_back(fmt::format("{} {}", LeagueOf(player), Claim(player)));
    EXPECT_THAT(outcomes, ElementsAre("Silver 0", "Silver 1000", "Silver 500", "Silver 200", "Bronze 0"));
    EXPECT_TRUE(Scores(players[0], "Bronze").empty());
}

TEST_F(LeaderboardsTest, AClaimAskedAgainIsAnsweredAsBeforeAndTakesNothingMore) {
    const Session ann = SignIn("ann");
    // The last argument names the claim: a repeat under the same name gets the stored answer, even
    // after a restart, and pays nothing again.
    const auto claim = [&](const std::string& once) {
        return Await(Server().RpcOnce(ann, Procedure::kGetTournamentReward, "", once));
    };
    Report(ann, {0, 50});
    Jump(kWeek);
    EXPECT_EQ(claim("1"), R"({"coins":2000})");
    // As if the answer had been lost with the server.
    Restart();
    EXPECT_EQ(claim("1"), R"({"coins":2000})");
    EXPECT_EQ(claim("2"), R"({"coins":0})");

    Report(ann, {0, 60});
    Jump(kWeek);
    // A new prize is waiting, but the name "2" was already answered with 0 and stays so. The prize
    // goes to "3", and the 15000 is that of first place in Silver, where the first week had moved
    // her.
    EXPECT_EQ(claim("2"), R"({"coins":0})");
    EXPECT_EQ(claim("3"), R"({"coins":15000})");
    EXPECT_EQ(Claim(ann), 0);
    EXPECT_EQ(StatusOf(Server().RpcOnce(ann, Procedure::kGetTournamentReward, "", std::string(65, '4'))),
              400);
}

TEST_F(LeaderboardsTest, TheLastFifthIsDemotedAndIdlersWinNothing) {
    std::vector<Session> players;
    for (int week = 0; week < 2; ++week) {
        for (int i = 0; i < 4; ++i) {
            players.push_back(SignIn(std::to_string(players.size())));
            Report(players.back(), {0, 10});
        }
        Jump(kWeek);
    }
    // Both groups of four were promoted from Bronze, so all eight now meet in Silver. Reporting
    // the 10 they already hold enters them with no gain.
    for (const Session& player : players) {
        Claim(player);
        Report(player, {10});
    }
    // Only this player gains anything, and so alone wins and rises. The others hold high places
    // with a score of 0 and get nothing for them. The last fifth of eight is one place, 8 / 5 = 1,
    // and it falls to the last to enter.
    Report(players[3], {20});
    Jump(kWeek);

    std::vector<std::string> outcomes;
    for (const Session& player : players)
        outcomes.push_back(fmt::format("{} {}", LeagueOf(player), Claim(player)));
    EXPECT_THAT(outcomes, ElementsAre("Silver 0", "Silver 0", "Silver 0", "Gold 15000", "Silver 0",
                                      "Silver 0", "Silver 0", "Bronze 0"));
}

TEST_F(LeaderboardsTest, UnclaimedPrizesAddUpAndDiamondIsTheTop) {
    for (int week = 0; week < 6; ++week) {
        // One trophy gained a week is enough, as she is alone in her league and so comes first.
        // Five weeks take her through the prizes of all five leagues, and the sixth repeats the
        // highest, since there is nowhere further to rise.
        Report(SignIn("ann"), {week, week + 1});
        Jump(kWeek);
    }
    const Session ann = SignIn("ann");
    EXPECT_EQ(LeagueOf(ann), "Diamond");
    EXPECT_EQ(Claim(ann), 2000 + 15000 + 30000 + 50000 + 2 * 100000);
}

// Bots fill the boards, as for a game that plays alone, in three arenas.
class RivalBoardsTest : public LeaderboardsTest {
protected:
    RivalBoardsTest() {
        WriteContent("server/rivals.json", R"({"leagueRivals": 9, "leagueWins": [[1, 12]], "worldRivals": 19,
                                              "worldWins": [0, 8], "worldSpread": [150, 400],
                                              "trophiesPerWin": 20})");
        WriteContent("remote-config/defaults.json", R"({"ExperimentConfigSet": {"economy": "arenas.json"}})");
        WriteContent("cloud/Prod/Game-Economy-Set/arenas.json",
                     R"({"bigMilestones": [{"unlockNeeds": {"trophy": 0}}, {"unlockNeeds": {"trophy": 200}},
                                           {"unlockNeeds": {"trophy": 500}}]})");
        // The files are written first and the restart comes last, so the backend starts with the
        // bots switched on and this content in place.
        hasRivals_ = true;
        Restart();
    }

    static LeaderBoardMetaData Shown(const LeaderboardRecord& record) {
        return ParseJson(record.metadata).get<LeaderBoardMetaData>();
    }
};

TEST_F(RivalBoardsTest, ARivalIsOnePersonWithOneArenaAndOneTrophyCountOnEveryBoard) {
    const Session ann = SignIn("ann");
    Report(ann, {300, 340});
    // Looks at the boards three times, 30 hours apart, because rivals' counts may change with time
    // and must still agree between boards at each look.
    for (int day = 0; day < 3; ++day) {
        std::map<std::string, LeaderboardRecord> world;
        for (const LeaderboardRecord& record : List(ann, "world").records) {
            // The insertion fails if the owner is already there, so a rival listed twice on the
            // world board is caught here.
            EXPECT_TRUE(world.emplace(record.ownerId, record).second) << record.username;
            if (record.username == ann.username) continue;
            const LeaderBoardMetaData shown = Shown(record);
            EXPECT_EQ(shown.trophy, record.score);
            const int trophies = std::stoi(shown.trophy);
            // The limits are those of the economy file above: 199 trophies are arena 0, 200 are
            // arena 1 and 500 are arena 2.
            EXPECT_EQ(shown.arena, trophies >= 500 ? 2 : trophies >= 200 ? 1 : 0) << record.username;
        }
        const std::vector<LeaderboardRecord> weekly = List(ann, "Bronze").records;
        EXPECT_EQ(weekly.size(), 10);
        for (const LeaderboardRecord& record : weekly) {
            const auto there = world.find(record.ownerId);
            ASSERT_NE(there, world.end()) << record.username;
            EXPECT_EQ(Shown(record).trophy, Shown(there->second).trophy) << record.username;
            EXPECT_EQ(Shown(record).arena, Shown(there->second).arena) << record.username;
            // A rival cannot have gained more this week than it holds. Ann passes too, with 40
            // gained and 340 held.
            EXPECT_LE(std::stoi(record.score), std::stoi(Shown(record).trophy)) << record.username;
        }
        Jump(30h);
    }
}

// Names are compared by what they look like: upper and lower case, full-width letters and a
// look-alike letter from another alphabet all count as the same name. A longer name that merely
// begins alike stays free.
TEST_F(RivalBoardsTest, ARivalsNameIsTakenAndAPlayerWhoTookOneBeforeKeepsIt) {
    const Session ann = SignIn("ann");
    // Any of them may stand on a board in a week to come.
    for (const char* name : {"DEWI", "dewi", "ｄｅｗｉ", "Dеwi", "Matilda"})
        EXPECT_EQ(Call(ann, Procedure::kChangeUsername, ChangeUsernamePayload{name}).at("success"), false)
            << name;
    EXPECT_EQ(Call(ann, Procedure::kChangeUsername, ChangeUsernamePayload{"Dewitt"}).at("success"), true);
    // So that the game's check finds them taken.
    EXPECT_EQ(Await(Server().GetUsers(ann, {}, {"dewi", "ＭＡＴＩＬＤＡ", "Dewitt"})).size(), 3);

    // Ann has reported no trophies yet, so the first on the board is a rival.
    const std::string upper = names::ToUpper(List(ann, "world").records.at(0).username);

    // Without rivals the name is free to take. Once they are back, the rival who bore it has to
    // give way, and on both boards Ann must be its one holder.
    hasRivals_ = false;
    Restart();
    EXPECT_EQ(Call(ann, Procedure::kChangeUsername, ChangeUsernamePayload{upper}).at("success"), true);
    hasRivals_ = true;
    Restart();
    Report(ann, {0, 20});
    for (const char* board : {"world", "Bronze"}) {
        std::vector<std::string> holders;
        for (const LeaderboardRecord& record : List(ann, board).records) {
            if (names::AreStoredAlike(record.username, upper)) holders.push_back(record.ownerId);
        }
        EXPECT_THAT(holders, ElementsAre(Await(Server().GetAccount(ann)).id)) << board;
    }
}

}  // namespace
}  // namespace torvik::backend
