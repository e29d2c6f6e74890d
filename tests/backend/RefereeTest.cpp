// Live battles between two scripted players. Ann is player 1; neither answers unless told to.
#include "backend/live/Timings.h"
#include "tests/backend/BackendTest.h"

namespace torvik::backend {
namespace {

using namespace OpCode;
using Answer = ScriptedPlayer::Answer;
using State = PlayerPuzzlesInfo::State;

// Both players are already queued when a test body starts, but no INIT has been awaited, so a test
// can still set habits such as stakes. Time passes through the Run calls, and RunUntil returns how
// long it took, which several tests check exactly.
class RefereeTest : public BackendTest {
protected:
    RefereeTest() {
        // Settling after each ticket puts Ann's in before Bob's. The tests rely on that order when
        // they read p1 fields as hers and p2 fields as his.
        for (ScriptedPlayer* player : {&ann_, &bob_}) {
            player->habits.answer = Answer::None;
            player->FindOpponent(1000, 0);
            Settle();
        }
    }

    // Until the clocks of the nth puzzle, from 1, begin to run.
    void RunToPuzzle(std::size_t n) {
        RunUntil(ann_, PUZZLE_START, n);
        Run(3s);
    }

    // Habits are read when an answer falls due, so this also works in the middle of a puzzle,
    // provided the thinking time has not yet run out.
    void PlayToTheEnd() {
        ann_.habits.answer = bob_.habits.answer = Answer::Right;
        RunUntil(ann_, BATTLE_END);
    }

    PuzzleEnd FinishPuzzle() {
        // Asking for one more end than has arrived keeps an older PUZZLE_END from satisfying the
        // wait, so repeated calls step through successive puzzles.
        RunUntil(ann_, PUZZLE_END, ann_.Count(PUZZLE_END) + 1);
        return ann_.Last<PuzzleEnd>(PUZZLE_END);
    }

    static std::string Outcome(const ScriptedPlayer& player) {
        const auto response = player.Last<RelayRematchResponse>(RELAY_REMATCH_RESPONSE);
        // A new match id must come with "accepted" and with no other reason.
        EXPECT_EQ(response.newMatchId.empty(), response.reason != "accepted");
        return response.reason;
    }

    ScriptedPlayer& ann_ = NewPlayer();
    ScriptedPlayer& bob_ = NewPlayer();
};

TEST_F(RefereeTest, RepeatsWhatIsNotAcknowledgedAndWaitsForTheBattleScenes) {
    bob_.habits.acknowledges = false;
    RunUntil(bob_, INIT, 2);
    // An acknowledgement naming another match must not count: INIT still comes a third time. The
    // lead-in is then measured from the correct one.
    bob_.Send(INIT_ACK, InitAck{"another match"});
    RunUntil(bob_, INIT, 3);
    bob_.Send(INIT_ACK, InitAck{bob_.matchId});
    EXPECT_EQ(RunUntil(bob_, PUZZLE_START), kMatchmadeLeadIn);
    RunUntil(bob_, PUZZLE_START, 3);
    // Ann acknowledges, so she gets one INIT and one PUZZLE_START while Bob's are being repeated.
    EXPECT_EQ(ann_.Count(INIT) + ann_.Count(PUZZLE_START), 2);

    RunUntil(bob_, BATTLE_END, 3);
    EXPECT_EQ(ann_.Count(BATTLE_END), 1);
    // Five puzzles give five ends: PUZZLE_END is not repeated, even for a player who acknowledges
    // nothing.
    EXPECT_EQ(bob_.Count(PUZZLE_END), 5);
}

TEST_F(RefereeTest, ABattleThatOnePlayerNeverConfirmsEndsForLackOfPlayers) {
    bob_.Drop();
    // The server waits longer than the usual lead-in before it gives up on the missing player.
    EXPECT_GT(RunUntil(ann_, BATTLE_END), kMatchmadeLeadIn);
    const auto end = ann_.Last<BattleEnd>(BATTLE_END);
    EXPECT_EQ(end.endReason, "insufficientPlayers");
    EXPECT_EQ(end.battleId, ann_.Last<BattleInit>(INIT).battleConfig.battleId);
    EXPECT_FALSE(ann_.Has(PUZZLE_START));
}

TEST_F(RefereeTest, JudgesMovesAndRunsBothClocks) {
    RunToPuzzle(1);
    Run(4s);
    // The move is spelled out so that the JSON below can name it. Four seconds of a 20 second
    // clock are gone, which leaves the 16.0 checked there.
    ann_.Send(MOVE, MoveMessage{0, "b1b8"});
    bob_.Move(Answer::Wrong);
    Run(1s);
    EXPECT_TRUE(ann_.Has(MOVE_ACK));
    const auto relayed = ann_.Last<PuzzleMoveBroadcast>(MOVE_BROADCAST);
    EXPECT_EQ(relayed.pid, bob_.user.id);
    // The flag given to getOpp, getSelf and getSelfPast tells whether the viewer is player 1, so
    // Ann's messages are read with true and Bob's with false.
    EXPECT_EQ(relayed.getOpp(true).stateStr(), "WRONG");

    const PuzzleEnd first = FinishPuzzle();
    EXPECT_EQ(
        DumpJson(first.getSelf(true)),
        R"({"timeRemain":16.0,"hintUsedCount":0,"retryUsedCount":0,"puzzleState":2,"move":"b1b8","score":125,)"
        R"("hasTimeBonus":true})");
    // Bob's clock runs down to zero after his wrong move, since he could still have used a retry.
    // The puzzle does not end when he misses.
    EXPECT_EQ(
        DumpJson(first.getOpp(true)),
        R"({"timeRemain":0.0,"hintUsedCount":0,"retryUsedCount":0,"puzzleState":4,"move":"a1a2","score":0,)"
        R"("hasTimeBonus":false})");
    EXPECT_EQ(FinishPuzzle().p1InfoPuzzle.puzzleState, State::TIMEOUT);
}

// Each game names what the battle can do to its trophies; the referee applies the outcome it decided.
TEST_F(RefereeTest, GivesADeadHeatsBonusToBothAndEachPlayerTheTrophiesOfTheOutcome) {
    ann_.habits.stakes = TrophyStakes{.trophies = 31, .onWin = 20, .onLoss = -7, .onDraw = 2};
    bob_.habits.stakes = TrophyStakes{.trophies = 57, .onWin = 15, .onLoss = -6, .onDraw = 1};
    // Both think for the same five seconds and answer right, so their times are equal in each
    // puzzle and the battle is a draw.
    PlayToTheEnd();
    const auto tie = ann_.Last<BattleEnd>(BATTLE_END);
    for (const auto& infos : {tie.p1InfoPuzzles, tie.p2InfoPuzzles}) {
        EXPECT_TRUE(std::ranges::all_of(infos, &PlayerPuzzlesInfo::hasTimeBonus));
    }
    ASSERT_TRUE(tie.p1PlayerInfo.trophies && tie.p2PlayerInfo.trophies);
    EXPECT_EQ(DumpJson(*tie.p1PlayerInfo.trophies), R"({"trophies":31,"delta":2})");
    EXPECT_EQ(DumpJson(*tie.p2PlayerInfo.trophies), R"({"trophies":57,"delta":1})");
}

TEST_F(RefereeTest, AWinnerAndALoserGetTheirOwnStakesAndAPlayerWhoNamedNoneNoVerdict) {
    ann_.habits.stakes = TrophyStakes{.trophies = 31, .onWin = 20, .onLoss = -7, .onDraw = 2};
    ann_.habits.answer = Answer::Right;
    bob_.habits.answer = Answer::Wrong;
    RunUntil(ann_, BATTLE_END);
    const auto end = bob_.Last<BattleEnd>(BATTLE_END);
    ASSERT_TRUE(end.p1PlayerInfo.trophies);
    EXPECT_EQ(end.p1PlayerInfo.trophies->delta, 20);
    // Bob named no stakes, so his verdict is absent, not a delta of zero.
    EXPECT_FALSE(end.p2PlayerInfo.trophies);
    EXPECT_FALSE(end.p2InfoPuzzles.front().hasTimeBonus);
}

// Each game shows the other's rating as the server states it, so a rematch's must have moved as its own has.
TEST_F(RefereeTest, ARematchStatesEachRatingMovedByTheTrophiesOfTheBattleBefore) {
    ann_.habits.stakes = TrophyStakes{.trophies = 31, .onWin = 20, .onLoss = -7, .onDraw = 2};
    ann_.habits.answer = Answer::Right;
    bob_.habits.answer = Answer::Wrong;
    RunUntil(ann_, BATTLE_END);
    ann_.AskForRematch();
    bob_.AskForRematch();
    RunUntil(ann_, INIT, 2);
    const auto again = ann_.Last<BattleInit>(INIT);
    // Ann's 31 trophies became 51 with the win. Integer halves give 25 - 15 = 10, so her rating is
    // stated as 1010.
    EXPECT_EQ(again.p1Player.elo, 1000 + 51 / 2 - 31 / 2);
    EXPECT_EQ(again.p2Player.elo, 1000) << "it named no stakes, so nothing was decided for it";
}

TEST_F(RefereeTest, AMoveThatIsNotDueChangesNothing) {
    ScriptedPlayer& stranger = NewPlayer();
    // The stranger never joined. Borrowing the match id only makes its messages address Ann's
    // match.
    stranger.matchId = ann_.matchId;
    RunUntil(ann_, INIT);
    ann_.Send(MOVE, MoveMessage{0, "a1a8"});
    RunUntil(ann_, PUZZLE_START);
    ann_.Move(Answer::Right);  // during the countdown
    Run(4s);
    // These name a puzzle that is not under way, or a move that is not legal, cut short or empty.
    for (const MoveMessage& move : {MoveMessage{1, "a1a8"}, {-1, "a1a8"}, {0, "h8h1"}, {0, "a1a"}, {0, ""}}) {
        ann_.Send(MOVE, move);
    }
    // The body is broken JSON, sent under a whole range of opcodes, so that a handler which fails
    // to parse must leave the match running.
    for (int opCode = 200; opCode <= 252; ++opCode) ann_.Socket().SendToMatch({ann_.matchId, opCode, "[1"});
    stranger.Send(MOVE, MoveMessage{0, "a1a8"});
    Settle();
    EXPECT_FALSE(bob_.Has(MOVE_BROADCAST));

    bob_.Move(Answer::Wrong);
    bob_.Move(Answer::Right);  // without a retry
    // With the four seconds above this makes 23: three of countdown and the full 20 of the clock.
    Run(19s);
    ann_.Move(Answer::Right);  // too late
    const PuzzleEnd end = FinishPuzzle();
    EXPECT_EQ(end.p1InfoPuzzle.puzzleState, State::TIMEOUT);
    EXPECT_EQ(end.p2InfoPuzzle.puzzleState, State::WRONG_TIMEOUT);

    RunToPuzzle(2);
    ann_.Move(Answer::Right);
    Run(1s);
    ann_.Move(Answer::Right);
    ann_.Send(RETRY_USED, RetryUsedMsg{1});
    // Ann solved the puzzle with 20 seconds left. Neither the second move nor the retry a second
    // later may reopen it or lower that time.
    EXPECT_EQ(FinishPuzzle().p1InfoPuzzle.timeRemain, 20);
    // Two moves were accepted in the whole test, Bob's wrong one and Ann's right one, and Bob is
    // sent his own as well.
    EXPECT_EQ(bob_.Count(MOVE_BROADCAST), 2);
    EXPECT_TRUE(stranger.inbox.empty());
}

TEST_F(RefereeTest, RelaysBoostersAndCapsExtraTime) {
    RunToPuzzle(1);
    Run(2s);
    bob_.Send(EXTRA_TIME_USED, ExtraTimeUsedMsg{0});
    Run(15s);
    // Bob had 18 seconds left, and the booster may not lift him above the full 20.
    EXPECT_EQ(ann_.Last<ExtraTimeUsedBroadcast>(EXTRA_TIME_BROADCAST).p2InfoPuzzle.timeRemain, 20);

    // Ann has 20 - 17 = 3 seconds left. She ends with 3 after ten more, so the two requests
    // together added ten: the second one gave nothing.
    ann_.Send(EXTRA_TIME_USED, ExtraTimeUsedMsg{0});
    ann_.Send(EXTRA_TIME_USED, ExtraTimeUsedMsg{0});
    ann_.Send(HINT_USED, HintUsedMsg{0});
    // This hint names a puzzle that has not begun, so the count stays at h=1.
    ann_.Send(HINT_USED, HintUsedMsg{1});
    ann_.Move(Answer::Wrong);
    ann_.Send(RETRY_USED, RetryUsedMsg{0});
    Run(10s);
    ann_.Move(Answer::Right);
    const PlayerPuzzlesInfo own = FinishPuzzle().p1InfoPuzzle;
    EXPECT_EQ(own.getStr(), "CORRECT :: h=1 :: r=1");
    EXPECT_EQ(own.timeRemain, 3);
    EXPECT_EQ(bob_.Count(EXTRA_TIME_BROADCAST), 2);
    EXPECT_EQ(bob_.Last<HintUsedBroadcast>(HINT_BROADCAST).pid, ann_.user.id);
    EXPECT_EQ(bob_.Last<RetryUsedBroadcast>(RETRY_BROADCAST).p1InfoPuzzle.puzzleState, State::IN_PROGRESS);
}

TEST_F(RefereeTest, APlayerWhoRejoinsCatchesUpAndPlaysOn) {
    RunToPuzzle(1);
    bob_.Move(Answer::Right);
    Run(1s);
    bob_.Drop();
    ann_.Move(Answer::Right);
    RunToPuzzle(2);
    EXPECT_FALSE(ann_.Last<PlayerInfoMsg>(PLAYER_ONLINE_CHANGE).isOnline);
    ann_.Move(Answer::Right);
    Run(5s);
    // Clearing the inbox makes the checks below see only what the server sends after the return.
    bob_.inbox.clear();
    bob_.Rejoin();
    Settle();

    EXPECT_TRUE(ann_.Last<PlayerInfoMsg>(PLAYER_ONLINE_CHANGE).isOnline);
    const auto start = bob_.Last<PuzzleStart>(PUZZLE_START);
    EXPECT_EQ(start.puzzleIdx, 1);
    // Five of the 20 seconds passed while Bob was away. His clock did not wait for him.
    EXPECT_EQ(start.getSelf(false).timeRemain, 15);
    EXPECT_EQ(start.getSelfPast(false).at(0).score, 125);
    // Ann's move was made during his absence, so it has to be sent again.
    EXPECT_TRUE(bob_.Last<PuzzleMoveBroadcast>(MOVE_BROADCAST).getOpp(false).IsCorrect());

    // Bob has acknowledged the first start, so this one is not a repeat for want of an answer. It
    // brings the clock up to date, 12 seconds, and leaves out the past puzzles.
    RunUntil(bob_, PUZZLE_START, 2);
    const auto resync = bob_.Last<PuzzleStart>(PUZZLE_START);
    EXPECT_EQ(resync.getSelf(false).timeRemain, 12);
    EXPECT_TRUE(resync.getSelfPast(false).empty());
    bob_.Move(Answer::Right);
    EXPECT_EQ(FinishPuzzle().p2InfoPuzzle.score, 100);
}

TEST_F(RefereeTest, BetweenPuzzlesOnlyAMissedEndIsSentAgain) {
    RunToPuzzle(1);
    bob_.Drop();
    FinishPuzzle();
    bob_.Rejoin();
    // A player who says it is not initialized gets INIT again, hence the count of two. The other
    // request brings Ann nothing, as she has already had the end.
    for (const bool isInitialized : {false, true}) ann_.Send(REQUEST_STATE, RequestState{isInitialized});
    Settle();
    bob_.Send(REQUEST_STATE, RequestState{true});
    RunToPuzzle(2);
    EXPECT_EQ(ann_.Count(INIT), 2);
    EXPECT_EQ(ann_.Count(PUZZLE_END), 1);
    // Bob asked twice, once within Rejoin, and still has the end he missed only once.
    EXPECT_EQ(bob_.Count(PUZZLE_END), 1);
    EXPECT_EQ(bob_.Last<PuzzleStart>(PUZZLE_START).p1InfoPuzzles.size(), 1);
}

TEST_F(RefereeTest, APlayerWhoStaysAwayIsKickedForGood) {
    RunToPuzzle(1);
    bob_.Drop();
    // Assigning a whole Habits also puts the answer back to its default, Right, so Ann plays on at
    // once by herself.
    ann_.habits = {.thinkingTime = 0s};
    ann_.Move(Answer::Right);
    // The 30 seconds run from the drop, through the end of the first puzzle and into the second.
    EXPECT_EQ(RunUntil(ann_, BATTLE_END), 30s);
    const auto end = ann_.Last<BattleEnd>(BATTLE_END);
    EXPECT_TRUE(end.getOpp(true).isKicked);
    EXPECT_FALSE(end.getSelf(true).isKicked);
    // Puzzles that were not reached are listed too, so the list is as long as in a full battle.
    ASSERT_EQ(end.p1InfoPuzzles.size(), 5);
    EXPECT_EQ(end.p1InfoPuzzles[1].score, 125) << "the puzzle under way counts";

    bob_.Rejoin();
    ann_.AskForRematch();
    Settle();
    // The refused step of Rejoin lands in Bob's failures instead of throwing out of Update.
    EXPECT_EQ(bob_.failures.at(0).Status(), 403);
    EXPECT_EQ(Outcome(ann_), "opponentLeft");
}

TEST_F(RefereeTest, SilenceOnAnOpenSocketIsAbsence) {
    bob_.habits = {.answer = Answer::None, .sendsHeartbeats = false};
    RunToPuzzle(1);
    // Acknowledging was needed to get the battle started. Now it stops as well, and nothing more
    // comes from Bob although his socket stays open.
    bob_.habits.acknowledges = false;
    RunUntil(ann_, BATTLE_END);
    EXPECT_TRUE(ann_.Last<BattleEnd>(BATTLE_END).p2PlayerInfo.isKicked);
}

TEST_F(RefereeTest, LeavingGivesTheBattleUpAtOnce) {
    RunToPuzzle(1);
    Await(bob_.Socket().LeaveMatch(bob_.matchId));
    // An explicit leave is not given the 30 seconds that a lost connection gets.
    EXPECT_EQ(RunUntil(ann_, BATTLE_END), 0s);
    EXPECT_TRUE(ann_.Last<BattleEnd>(BATTLE_END).p2PlayerInfo.isKicked);
}

TEST_F(RefereeTest, ARematchCanBeRefusedMissedOrWithdrawn) {
    RunToPuzzle(1);
    ann_.AskForRematch();
    PlayToTheEnd();
    EXPECT_FALSE(bob_.Has(RELAY_REMATCH_REQUEST)) << "not during the battle";

    ann_.AskForRematch();
    // Ann cannot accept her own request: it still runs its 15 seconds, and both sides are then
    // told of the timeout.
    ann_.Send(REMATCH_RESPONSE, RematchResponse{true, ann_.matchId});
    EXPECT_EQ(RunUntil(ann_, RELAY_REMATCH_RESPONSE), 15s);
    EXPECT_EQ(Outcome(bob_), "timeout");
    EXPECT_EQ(ann_.Last<RelayRematchRequestAck>(REMATCH_REQUEST_ACK).remainTime, 15);

    bob_.habits.acceptsRematch = false;
    ann_.AskForRematch();
    Settle();
    EXPECT_EQ(Outcome(ann_), "rejected");

    bob_.AskForRematch();
    // The same message with false takes the request back.
    bob_.Send(REMATCH_REQUEST, RematchRequest{false, bob_.matchId});
    Settle();
    EXPECT_EQ(Outcome(ann_), "withdrawn");
    // This is Ann's third request since the battle ended, and it is turned down without the 15
    // second wait.
    ann_.AskForRematch();
    Settle();
    EXPECT_EQ(Outcome(ann_), "opponentLeft");
}

TEST_F(RefereeTest, APlayerCannotBePesteredWithRematchRequests) {
    PlayToTheEnd();
    for (int i = 0; i < 10; ++i) {
        ann_.AskForRematch();
        ann_.Send(REMATCH_REQUEST, RematchRequest{false, ann_.matchId});
    }
    Settle();
    // Of ten requests and ten withdrawals, two of each reach Bob.
    EXPECT_EQ(bob_.Count(RELAY_REMATCH_REQUEST), 2);
    EXPECT_EQ(bob_.Count(RELAY_REMATCH_RESPONSE), 2);
}

TEST_F(RefereeTest, TwoRequestsMakeOneRematchAndFinishedMatchesAreFreed) {
    PlayToTheEnd();
    ann_.AskForRematch();
    // A request from the other side serves as the acceptance, and Bob's second one must not open a
    // further match.
    bob_.AskForRematch();
    bob_.AskForRematch();
    Settle();
    EXPECT_EQ(Outcome(ann_), "accepted");
    // The finished match and the rematch exist side by side.
    EXPECT_EQ(backend_->MatchCount(), 2);

    RunUntil(ann_, BATTLE_END, 2);
    // The first match has been freed by now. The rematch stays until its time after the battle has
    // passed too.
    EXPECT_EQ(backend_->MatchCount(), 1);
    Jump(kAfterBattleLife);
    Settle();
    EXPECT_EQ(backend_->MatchCount(), 0);
}

}  // namespace
}  // namespace torvik::backend
