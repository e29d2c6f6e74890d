// How players come together: the matchmaker and friendly rooms.
#include "backend/Refusal.h"
#include "backend/live/LiveHub.h"
#include "backend/live/TicketQuery.h"
#include "backend/live/Timings.h"
#include "tests/backend/BackendTest.h"

namespace torvik::backend {
namespace {

TEST(TicketQueryTest, RequiredClausesFilterAndBoostedOnesRank) {
    const TicketQuery query(
        "+properties.arena:-1 properties.elo:>=990^3 properties.elo:<=1010^3 properties.elo:>=980^2 "
        "properties.elo:<=1020^2 +properties.elo:>=970 properties.elo:<=1030");
    const auto score = [&](double arena, double elo) {
        return query.Score({{"arena", arena}, {"elo", elo}});
    };
    // Every clause met adds its boost, or 1 without one: 1+3+3+2+2+1+1 = 13. At 1011 one clause
    // worth 3 is lost, and at 2000 all three upper limits are, leaving 7.
    EXPECT_EQ(score(-1, 1010), 13);
    EXPECT_EQ(score(-1, 1011), 10);
    EXPECT_EQ(score(-1, 970), 8);
    EXPECT_EQ(score(-1, 2000), 7);
    // A clause marked with + must hold, or there is no score at all. A property that the ticket
    // lacks fails it in the same way.
    EXPECT_EQ(score(-1, 969), std::nullopt);
    EXPECT_EQ(score(0, 1000), std::nullopt);
    EXPECT_EQ(query.Score({{"elo", 1000}}), std::nullopt);

    for (const char* text : {"elo:5", "properties.elo", "properties.elo:", "properties.elo:>=x",
                             "properties.elo:5^", "properties.elo:5x", "properties.elo:nan", "+"}) {
        EXPECT_THROW(TicketQuery{text}, Refusal) << text;
    }
}

class MatchmakingTest : public BackendTest {
protected:
    // Settling before returning puts the ticket in the queue first, so seekers arrive in the order
    // the test creates them.
    ScriptedPlayer& Seeker(int elo, int arena) {
        ScriptedPlayer& player = NewPlayer();
        player.FindOpponent(elo, arena);
        Settle();
        return player;
    }

    ScriptedPlayer& Host(const std::string& level = "MEDIUM") {
        ScriptedPlayer& player = NewPlayer();
        player.OpenRoom(level);
        Settle();
        return player;
    }

    // Each try is made by a new player, so a refusal is about the room and not about anything the
    // player did before.
    int JoinStatus(const std::string& matchId) { return StatusOf(NewPlayer().Socket().JoinMatch(matchId)); }
};

TEST_F(MatchmakingTest, ANewcomerGetsTheBestOfThoseWhoFitBothWays) {
    const ScriptedPlayer& otherArena = Seeker(1000, 3);
    const ScriptedPlayer& tooStrong = Seeker(1100, 2);
    const ScriptedPlayer& fair = Seeker(972, 2);
    // At 1005 this one is 33 away from the 972 already waiting, too far to pair, while the
    // newcomer at 1000 is within reach of both and gets the nearer.
    const ScriptedPlayer& best = Seeker(1005, 2);
    const ScriptedPlayer& newcomer = Seeker(1000, 2);
    EXPECT_NE(newcomer.matchId, "");
    EXPECT_EQ(newcomer.matchId, best.matchId);
    EXPECT_EQ(otherArena.matchId + tooStrong.matchId + fair.matchId, "");
    EXPECT_EQ(best.presences.size() + newcomer.presences.size(), 1) << "the first to join hears of the other";
    EXPECT_EQ(JoinStatus(best.matchId), 403);
}

TEST_F(MatchmakingTest, HugeBoostsDoNotJumpTheQueue) {
    const ScriptedPlayer& best = Seeker(1000, 2);
    // The newcomer at 1001 meets this clause and the seeker at 1000 does not, so a boost that
    // counted for the choice would win here.
    Await(NewPlayer().Socket().AddTicket({"+properties.elo:>1000^1e300", {{"elo", 1500}, {"arena", 2}}}));
    const ScriptedPlayer& newcomer = Seeker(1001, 2);
    EXPECT_NE(best.matchId, "");
    EXPECT_EQ(newcomer.matchId, best.matchId);
}

TEST_F(MatchmakingTest, ATicketEndsByItsOwnersCancelOrDropAndNeverMeetsItsOwner) {
    ScriptedPlayer& ann = Seeker(1000, 0);
    // Her two searches would suit each other perfectly, but both are hers.
    ann.FindOpponent(1000, 0);
    Settle();
    Await(ann.Socket().RemoveTicket(ann.ticket));
    Await(ann.Socket().RemoveTicket(ann.ticket));
    Seeker(1000, 0).Drop();
    Settle();
    const ScriptedPlayer& bob = Seeker(1000, 0);
    EXPECT_EQ(backend_->MatchCount(), 0);

    // Cancelling somebody else's ticket does nothing, as the next seeker shows by being matched
    // with Bob.
    Await(ann.Socket().RemoveTicket(bob.ticket));
    EXPECT_EQ(StatusOf(ann.Socket().AddTicket({"nonsense"})), 400);
    EXPECT_NE(Seeker(1000, 0).matchId, "");
}

TEST_F(MatchmakingTest, APlayerWhoseOpponentNeverJoinsGetsNoBattle) {
    // The habit is set while the ticket still waits, before the opponent below arrives and a match
    // is made.
    Seeker(1000, 0).habits.joinsWhenMatched = false;
    const ScriptedPlayer& ann = Seeker(1000, 0);
    RunUntil(ann, OpCode::BATTLE_END);
    EXPECT_EQ(ann.Last<BattleEnd>(OpCode::BATTLE_END).endReason, "insufficientPlayers");
    EXPECT_FALSE(ann.Has(OpCode::INIT));
    EXPECT_EQ(backend_->MatchCount(), 0);
}

TEST_F(MatchmakingTest, ARoomTakesOneFriendAndDealsMatesInOneOfItsLevel) {
    const ScriptedPlayer& host = Host("HARD");
    Jump(2min);
    ScriptedPlayer& guest = NewPlayer();
    guest.Join(host.matchId);
    RunUntil(guest, OpCode::INIT);
    EXPECT_EQ(JoinStatus(host.matchId), 403);
    EXPECT_EQ(host.Last<FriendlyInit>(OpCode::FRIENDLY_INIT).p2Player.pid, guest.user.id);
    for (const PuzzleConfig& puzzle : guest.Last<BattleInit>(OpCode::INIT).battleConfig.puzzles) {
        EXPECT_EQ(puzzle.strMode, "MateIn1");
        EXPECT_GT(std::stoi(puzzle.elo), 1700);
    }
    // The time is counted from INIT, where the previous run stopped, and has to equal the lead-in
    // exactly.
    EXPECT_EQ(RunUntil(guest, OpCode::PUZZLE_START), kFriendlyLeadIn);
}

TEST_F(MatchmakingTest, ARoomEndsWhenItsHostLeavesOpensAnotherOrWaitsTooLong) {
    ScriptedPlayer& host = Host();
    Await(host.Socket().LeaveMatch(host.matchId));
    EXPECT_EQ(JoinStatus(host.matchId), 404);

    const auto open = [&]() -> std::string {
        return Call(host.session, Procedure::kRequestFriendly, FriendlyRequestPayload{"EASY"}).at("matchId");
    };
    const std::string replaced = open();
    // Opening a second room closes the first, so one match is left. That one ends by itself after
    // kRoomLife.
    const std::string expired = open();
    EXPECT_EQ(JoinStatus(replaced), 404);
    EXPECT_EQ(backend_->MatchCount(), 1);
    Jump(kRoomLife);
    EXPECT_EQ(JoinStatus(expired), 404);
    EXPECT_EQ(StatusOf(Server().Rpc(host.session, Procedure::kRequestFriendly, R"({"level":"EXPERT"})")),
              400);
}

TEST_F(MatchmakingTest, AHostHoldsAFewRoomsAtMostUntilTheirBattlesEnd) {
    ScriptedPlayer& host = Host();
    const auto open = [&] {
        return StatusOf(Server().Rpc(host.session, Procedure::kRequestFriendly, R"({"level":"EASY"})"));
    };
    for (std::size_t room = 1; room <= LiveHub::kRoomsPerUser; ++room) {
        // A guest joins each room before the next is opened. A room still waiting would simply be
        // replaced, and the count would never reach the limit.
        NewPlayer().Join(host.matchId);
        Settle();
        if (room < LiveHub::kRoomsPerUser) {
            host.OpenRoom("EASY");
            Settle();
        }
    }
    EXPECT_EQ(backend_->MatchCount(), LiveHub::kRoomsPerUser);
    EXPECT_EQ(open(), HttpStatus::kTooManyRequests);
    // Asked twice to show that a refusal leaves things as they were: no room is added or given up.
    EXPECT_EQ(open(), HttpStatus::kTooManyRequests);
    EXPECT_EQ(backend_->MatchCount(), LiveHub::kRoomsPerUser);

    // The host leaves only the latest match. The others run to their end while time passes, and
    // with all of them gone a new room is allowed again.
    Await(host.Socket().LeaveMatch(host.matchId));
    Run(kAfterBattleLife + 1min);
    EXPECT_EQ(backend_->MatchCount(), 0);
    EXPECT_EQ(open(), HttpStatus::kOk);
}

TEST_F(MatchmakingTest, ABankWithoutMatesInOneCostsOnlyThatMatch) {
    // The bank holds no mate in one, so no battle can be dealt. The match ends as it does when an
    // opponent is missing, and none is left behind.
    WriteContent("server/puzzles.json", R"([{"strMode": "MateIn2"}])");
    Seeker(1000, 0);
    const ScriptedPlayer& ann = Seeker(1000, 0);
    Run(2s);
    EXPECT_EQ(ann.Last<BattleEnd>(OpCode::BATTLE_END).endReason, "insufficientPlayers");
    EXPECT_EQ(backend_->MatchCount(), 0);
}

}  // namespace
}  // namespace torvik::backend
