// Whole live battles on the virtual clock, and what becomes of them when a side goes missing.
#include "core/sound/Sounds.h"
#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "match/battle/OpponentSide.h"
#include "online/battle/PVPGameManager.h"
#include "online/history/BattlesHistoryManager.h"
#include "tests/online/LiveTest.h"

namespace torvik {
namespace {

class LiveBattle : public LiveTest {
public:
    void BeOffline(double seconds) {
        SetNetwork(false);
        Step(seconds);
        SetNetwork(true);
        WaitUntil([&] { return Server().socket().IsConnected(); }, "the socket");
        Step(0.5);
    }

    static Node& OpponentCard() { return *Scenes::Find(kBattle)->Find("opponentCard"); }

    // The drawing of the mark shown in the opponent's row for the puzzle, or nothing.
    static std::string OpponentMark(int puzzle) {
        const Ref<Node> slot = OpponentCard().Find("marks")->Children().at(static_cast<std::size_t>(puzzle));
        for (const Ref<Image>& image : slot->GetAllWithin<Image>()) {
            const auto* drawing = std::get_if<Drawing>(&image->GetSprite());
            if (drawing && image->GetColor().a > 0) return drawing->name;
        }
        return "";
    }

    static bool IsOpponentThinking() { return OpponentCard().Find("thinking")->IsActive(); }
    static std::string OpponentClock() {
        return OpponentCard().Find("opponentClock")->GetAllWithin<Label>().front()->Text();
    }
    static bool IsOpponentDone() {
        return Scenes::FindComponent<OpponentSide>()->boolIsBotDoneWithQuestion();
    }
};

TEST_F(LiveBattle, TheFasterSolverWinsThePrize) {
    StartLiveBattle();
    EXPECT_EQ(Coins(), kCoins - Fee());
    SolveFrom(0);
    const MatchStatsData& result = Result();
    EXPECT_EQ(result.MatchOutcome, Outcome::PLAYER_WON);
    EXPECT_EQ(result.TotalCorrect(), 5);
    EXPECT_EQ(Coins(), kCoins - Fee() + Prize());
    EXPECT_EQ(Rival().Count(OpCode::PLAYER_ONLINE_CHANGE), 0U);
}

// The rival began at an easier strength and has more trophies, which only its own game can weigh.
TEST_F(LiveBattle, EveryScreenShowsTheOpponentsOwnRating) {
    StartInLobby();
    const int theirs = DI::di().economyManager->GetSelfElo() + 20;
    Rival().ShowTrophies(DI::di().economyManager->totalTrophy() + 1240);
    WaitUntil([&] { return Rival().IsIdle(); }, "the rival's account");
    Rival().FindOpponent(theirs, 0);
    Tap("play");
    WaitForScene(kMatchmaking);
    WaitForText("ELO " + std::to_string(theirs));
    SolveFrom(0);
    Result();
    WaitForText("ELO  " + std::to_string(theirs));
    EXPECT_EQ(DI::di().battlesHistoryManager->historyList().back().opp.elo, theirs);
}

TEST_F(LiveBattle, BoostersCountWithTheRefereeToo) {
    StartLiveBattle();
    WaitForPuzzle(0);
    BattlePlayer(Drive()).AnswerWrongly();
    Tap("retry");
    Tap("hint");
    Step(10);
    Tap("extraTime");
    Step(12);
    SolveFrom(0);
    EXPECT_EQ(Result().TotalCorrect(), 5);
    for (const int opCode : {OpCode::HINT_BROADCAST, OpCode::RETRY_BROADCAST, OpCode::EXTRA_TIME_BROADCAST}) {
        EXPECT_EQ(Rival().Count(opCode), 1U) << opCode;
    }
}

// A live opponent may retry a wrong answer, so only a right one ends its puzzle. The player, done first, is
// kept waiting through the wrong one, and sees the star and the stopped clock of the right one at once, not
// only when the referee ends the puzzle.
TEST_F(LiveBattle, AnOpponentIsDoneWithAPuzzleOnlyOnceItsAnswerIsRight) {
    using Answer = backend::ScriptedPlayer::Answer;
    StartInLobby();
    Rival().habits.answer = Answer::None;
    MeetRival();
    WaitForScene(kBattle);
    Solve(0);
    WaitForText("is thinking…");
    // Returns the opponent's clock as it reads once the answer is in, and lets `seconds` more go by, which
    // must end before the puzzle does: 1.5 s after a right answer.
    const auto answer = [&](Answer given, double seconds) {
        const std::size_t heard = Rival().Count(OpCode::MOVE_ACK);
        Rival().Move(given);
        WaitUntil([&] { return Rival().Count(OpCode::MOVE_ACK) > heard; }, "the referee's verdict");
        Step(0.2);
        const std::string clock = OpponentClock();
        Step(seconds);
        EXPECT_FALSE(Rival().Has(OpCode::PUZZLE_END));
        return clock;
    };

    std::string clock = answer(Answer::Wrong, 2);
    EXPECT_EQ(OpponentMark(0), "mark-cross");
    EXPECT_TRUE(HasText("is thinking…"));
    EXPECT_TRUE(IsOpponentThinking());
    EXPECT_FALSE(IsOpponentDone());
    EXPECT_NE(OpponentClock(), clock);

    Rival().Send(OpCode::RETRY_USED, RetryUsedMsg{0});
    WaitUntil([&] { return Rival().Has(OpCode::RETRY_BROADCAST); }, "the retry");
    Step(0.5);
    EXPECT_EQ(OpponentMark(0), "");

    clock = answer(Answer::Right, 1);
    EXPECT_EQ(OpponentMark(0), "mark-star");
    EXPECT_FALSE(HasText("is thinking…"));
    EXPECT_FALSE(IsOpponentThinking());
    EXPECT_TRUE(IsOpponentDone());
    EXPECT_EQ(OpponentClock(), clock);

    Rival().habits.answer = Answer::Right;
    SolveFrom(1);
    const MatchStatsData& result = Result();
    EXPECT_TRUE(result.perPuzzleStats.at(0).isOppCorrect);
    const auto end = Rival().Last<BattleEnd>(OpCode::BATTLE_END);
    const PlayerPuzzlesInfo& theirs = end.getOppPast(end.p1PlayerInfo.pid == Battle().selfPid()).at(0);
    EXPECT_TRUE(theirs.IsCorrect());
    EXPECT_EQ(theirs.retryUsedCount, 1);
    EXPECT_GT(theirs.score, 0);
}

TEST_F(LiveBattle, APlayerWhoNeverMovesLosesOnlyTheFee) {
    StartLiveBattle();
    WaitForPuzzle(0);
    WaitForScene(kResult, 200);
    EXPECT_EQ(Result().MatchOutcome, Outcome::PLAYER_LOST);
    EXPECT_GE(Coins(), kCoins - Fee());
}

TEST_F(LiveBattle, APlayerWhoDropsInMidPuzzleRejoinsAndFinishesIt) {
    StartLiveBattle();
    for (const int puzzle : {0, 1}) {
        WaitForPuzzle(puzzle);
        BeOffline(4);
        Solve(puzzle);
    }
    SolveFrom(2);
    EXPECT_EQ(Result().TotalCorrect(), 5);
    EXPECT_EQ(Result().MatchOutcome, Outcome::PLAYER_WON);
    EXPECT_EQ(Coins(), kCoins - Fee() + Prize());
}

TEST_F(LiveBattle, AnOutageTooShortForTheWatchdogIsMendedToo) {
    StartLiveBattle();
    WaitForPuzzle(0);
    BeOffline(0.05);
    EXPECT_EQ(log.Count("CheckInternet :: lost connection"), 0);
    SolveFrom(0);
    EXPECT_EQ(Result().TotalCorrect(), 5);
}

TEST_F(LiveBattle, APlayerWhoMissesAWholePuzzleCatchesUp) {
    StartLiveBattle();
    Solve(0);
    WaitForPuzzle(1);
    BeOffline(24.5);
    SolveFrom(2);
    EXPECT_EQ(Result().TotalCorrect(), 4);
}

TEST_F(LiveBattle, AMoveMadeIntoADeadLineCanBeMadeAgain) {
    StartLiveBattle();
    for (const int puzzle : {0, 1}) {
        WaitForPuzzle(puzzle);
        SetNetwork(false);
        Solve(puzzle);
        BeOffline(3);
        Solve(puzzle);
    }
    SolveFrom(2);
    EXPECT_EQ(Result().TotalCorrect(), 5);
}

TEST_F(LiveBattle, ARetryPaidForOnADeadLineStillCounts) {
    StartLiveBattle();
    WaitForPuzzle(0);
    BattlePlayer(Drive()).AnswerWrongly();
    WaitForButton("retry");
    SetNetwork(false);
    Tap("retry");
    BeOffline(3);
    SolveFrom(0);
    EXPECT_EQ(Result().TotalCorrect(), 5);
    EXPECT_EQ(Rival().Count(OpCode::RETRY_BROADCAST), 1U);
}

// The offline popup takes the place of the offer, and the battle stands behind it whatever the focus does.
// Once the network is back, a look away and back finds the board open, and a shortage offers the ad again.
TEST_F(LiveBattle, AnOfferPushedAsideByTheOfflinePopupLeavesTheBoardPlayable) {
    SetPref("progress-coins", 50);
    SetPref("inventory-hintCount", 0);
    StartInLobby();
    Rival().FindOpponent(DI::di().economyManager->GetSelfElo(), 0);
    Tap("play");
    // Short of hints, the player is asked to stock up first, and declines.
    WaitForText("Low on Boosters");
    Tap("close");
    WaitForScene(kBattle);
    ASSERT_EQ(Coins(), 0);
    WaitForPuzzle(0);
    Tap("hint");
    WaitForButton("watchAd");
    SetNetwork(false);
    WaitForButton("tryAgain", 10);
    EXPECT_FALSE(HasButton("watchAd"));
    SetFocus(false);
    SetFocus(true);
    EXPECT_TRUE(OndrixUtils::isGamePaused());

    SetNetwork(true);
    WaitUntil([] { return !OndrixUtils::isGamePaused(); }, "the network", 10);
    SetFocus(false);
    SetFocus(true);
    WaitUntil(CanMove, "the board", 30);
    Tap("hint");
    WaitForButton("watchAd");
    Tap("close");
    const int puzzle = BattlePlayer::Match().intTotalQuestionsPlayed();
    SolveFrom(puzzle);
    EXPECT_EQ(Result().TotalCorrect(), 5 - puzzle);
}

TEST_F(LiveBattle, AnOpponentWhoDropsAndReturnsPlaysOn) {
    StartLiveBattle();
    WaitForPuzzle(0);
    Rival().Drop();
    Solve(0);
    Step(2);
    Rival().Rejoin();
    SolveFrom(1);
    EXPECT_GT(Result().OpponentScore, 0);
}

TEST_F(LiveBattle, AnOpponentWhoNeverReturnsDidNotFinish) {
    StartLiveBattle();
    WaitUntil([&] { return Rival().Has(OpCode::PUZZLE_END); }, "the rival to take the lead", 40);
    Rival().Drop();
    WaitForScene(kResult, 45);
    WaitForText("DNF");
    EXPECT_EQ(GameRuntimeData::LastResult().Stats->MatchOutcome, Outcome::PLAYER_WON);
    EXPECT_EQ(Coins(), kCoins - Fee() + Prize());
}

TEST_F(LiveBattle, AnOpponentWhoNeverGetsReadyCallsTheBattleOff) {
    StartInLobby();
    Rival().habits.acknowledges = false;
    MeetRival();
    WaitForText("Insufficient Players");
    Tap("ok");
    WaitForScene(kLobby);
    EXPECT_EQ(Coins(), kCoins);
}

TEST_F(LiveBattle, APlayerWhoStaysAwayEndsInTheLobbyAndCanPlayAgain) {
    StartLiveBattle();
    Solve(0);
    SetNetwork(false);
    WaitForScene(kLobby, 40);
    Step(1);
    SetNetwork(true);
    Step(5);
    EXPECT_FALSE(Battle().isPlaying());
    EXPECT_EQ(Coins(), kCoins - Fee());
    WaitForText("It is in your history as not finished");
    Tap("ok");

    MeetRival();
    WaitForScene(kBattle);
    Solve(0);
    WaitForPuzzle(1);
}

// Both ends of a battle that loses its server: one cut off in a puzzle is kept, one cut off before any is not
// charged for.
TEST_F(LiveBattle, ABattleCutOffInAPuzzleIsKeptAsNotFinished) {
    StartLiveBattle();
    Solve(0);
    WaitForPuzzle(1);
    SetNetwork(false);
    WaitForText("could not be finished", 45);
    const BattleHistory& kept = DI::di().battlesHistoryManager->historyList().back();
    EXPECT_EQ(kept.stats.MatchOutcome, Outcome::DNF);
    EXPECT_EQ(kept.stats.TotalCorrect(), 1);
    // The two puzzles reached, and none that was never played.
    EXPECT_EQ(kept.stats.perPuzzleStats.size(), 2);
    EXPECT_EQ(kept.opp.nakamaId, Rival().user.id);
    EXPECT_EQ(Coins(), kCoins - Fee());
}

// Tried again while the server was out of reach, and the battle is given up before the network is back, as
// when its messages stop first: the wait for the network ends with the battle, so that the notice can be
// answered, and the offline popup comes back after it.
TEST_F(LiveBattle, APlayerWhoTriedAgainCanAnswerTheNoticeOfTheBattle) {
    StartLiveBattle();
    Solve(0);
    WaitForPuzzle(1);
    SetNetwork(false);
    WaitForButton("tryAgain");
    Tap("tryAgain");
    WaitForText("Reconnecting");
    DI::di().pvpGameManager->OnGameExit();
    WaitForText("could not be finished");
    EXPECT_FALSE(HasText("Reconnecting"));
    Tap("ok");
    WaitForButton("tryAgain");
}

TEST_F(LiveBattle, ABattleCutOffBeforeItsFirstPuzzleGivesTheFeeBack) {
    StartLiveBattle();
    ASSERT_EQ(BattlePlayer::Match().totalPuzzlesCount(), 0);
    SetNetwork(false);
    WaitForText("could not begin", 45);
    EXPECT_TRUE(HasText(fmt::format("entry fee of {} coins is back", Fee())));
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_EQ(IntPref("history-battleMax", -1), -1);
    Tap("ok");
    WaitForButton("tryAgain");
}

TEST_F(LiveBattle, NoBodyUnderAnyOpcodeUpsetsTheBattle) {
    StartLiveBattle();
    WaitForPuzzle(0);
    const std::string ours = R"({"battleId":")" + Battle().battleConfig.battleId + R"(","matchId":"x",)";
    const std::string bodies[] = {"",
                                  "{",
                                  "\xff\xfe",
                                  "[1]",
                                  "7",
                                  "null",
                                  "{}",
                                  std::string(50'000, '['),
                                  R"({"puzzleIdx":"0"})",
                                  R"({"puzzleIdx":1e99})",
                                  R"({"puzzleIdx":-5})",
                                  ours + R"("puzzleIdx":2147483647,"p1InfoPuzzles":[{}],"p2InfoPuzzles":7})"};
    for (const std::string& body : bodies) {
        // An end names no battle, so an empty one would be a true end of the first puzzle.
        const bool isEmptyRecord = body == "{}" || body == "null";
        for (int opCode = -1; opCode <= 255; ++opCode) {
            if (isEmptyRecord && opCode == OpCode::PUZZLE_END) continue;
            Battle().OnReceivedMatchState({Battle().MatchId(), opCode, body});
        }
        Step(0.5);
    }
    SolveFrom(0);
    EXPECT_EQ(Result().TotalCorrect(), 5);
}

TEST_F(LiveBattle, WellFormedNonsenseStillLeadsOutOfTheBattle) {
    StartLiveBattle();
    WaitForPuzzle(0);
    const Json wild{
        {"timeRemain", -1e30}, {"puzzleState", 77}, {"score", 2147483647}, {"move", "z9\xc3\xa9"}};
    const Json tooMany(std::vector(40, wild));
    const Json body{{"matchId", Battle().MatchId()},
                    {"battleId", Battle().battleConfig.battleId},
                    {"puzzleIdx", 1},
                    {"pid", Rival().user.id},
                    {"p1InfoPuzzle", wild},
                    {"p2InfoPuzzle", wild},
                    {"p1InfoPuzzles", tooMany},
                    {"p2InfoPuzzles", tooMany}};
    using namespace OpCode;
    for (const int opCode : {MOVE_BROADCAST, PUZZLE_END, PUZZLE_START, EXTRA_TIME_BROADCAST, RETRY_BROADCAST,
                             HINT_BROADCAST, PUZZLE_END, PUZZLE_END, BATTLE_END}) {
        Battle().OnReceivedMatchState({Battle().MatchId(), opCode, body.dump()});
        Step(2);
    }
    WaitForScene(kResult);
}

// Its match says whose it is: a battle named for another, and one that could not be played, would take this
// one's place and stop it at the next puzzle.
TEST_F(LiveBattle, AnInitForAnotherMatchLeavesTheBattleAsItWas) {
    StartLiveBattle();
    WaitForPuzzle(0);
    BattleInit stray{.matchId = "elsewhere",
                     .p1Player = {.pid = Rival().user.id, .isP1 = true},
                     .p2Player = {.pid = Battle().selfPid()},
                     .battleConfig = Battle().battleConfig};
    for (PuzzleConfig& puzzle : stray.battleConfig.puzzles) puzzle.legalMoves.clear();
    Battle().OnReceivedMatchState({Battle().MatchId(), OpCode::INIT, Json(stray).dump()});
    SolveFrom(0);
    EXPECT_EQ(Result().TotalCorrect(), 5);
}

// Seconds from the battle scene's opening: the wait, the banner, the board, the verdict, the next puzzle.
class DropAt : public LiveBattle, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Seconds, DropAt, testing::Range(0, 24, 3));

TEST_P(DropAt, AShortDropCostsNoPuzzle) {
    StartLiveBattle();
    const auto playFor = [&](double seconds) {
        for (const double end = Time::Now() + seconds; Time::Now() < end && HasScene(kBattle); Step(0.25)) {
            if (CanMove() && !OndrixUtils::isGamePaused() && !HasButton("tryAgain"))
                BattlePlayer(Drive()).Solve();
        }
    };
    playFor(GetParam());
    SetNetwork(false);
    playFor(3);
    SetNetwork(true);
    playFor(150);
    EXPECT_EQ(Result().TotalCorrect(), 5);
}

}  // namespace
}  // namespace torvik
