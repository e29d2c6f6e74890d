// The match in a live battle, with the test speaking for the referee.
#include "backend/protocol/OpCode.h"
#include "companions/results/ShowdownHandler.h"
#include "engine/scene/Scenes.h"
#include "lobby/progression/widgets/Badge.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPEventsModel.h"
#include "online/client/NakamaClient.h"
#include "support/Json.h"
#include "tests/match/battle/BattleTest.h"

namespace torvik {
namespace {

using enum PlayerPuzzlesInfo::State;

// The referee's word on a player's puzzle; the bonus is its verdict too.
PlayerPuzzlesInfo Info(PlayerPuzzlesInfo::State state, float secondsLeft, int score = 0,
                       bool hasBonus = false) {
    return {.timeRemain = secondsLeft, .puzzleState = state, .score = score, .hasTimeBonus = hasBonus};
}

// A battle of two puzzles joined as the first player against a rival. No server is involved: each
// test raises the events that the referee would send.
class LiveMatch : public BattleTest {
protected:
    void SetUp() override {
        Prepare();
        // a1a8 wins and has no reply, while a1a2 is wrong and is answered by h7h6. The tests tell
        // the two apart by where the rook and the pawn stand.
        const PuzzleConfig mate{.puzzleId = "P",
                                .strMode = "MateIn1",
                                .strStartFen = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1",
                                .intMoves = 1,
                                .legalMoves = "a1a2,a1a8",
                                .winMoves = "a1a8",
                                .aiMoves = "h7h6,(none)"};
        const BattleInit init{.matchId = "M",
                              .p1Player = {.pid = DI::di().pvpGameManager->selfPid(), .isP1 = true},
                              .p2Player = {.pid = "rival"},
                              .config = {.puzzleStartCountdownDelay = 2},
                              .battleConfig = {.battleId = "B",
                                               .multipliers = {1, 1},
                                               .baseScore = {100, 100},
                                               .timeBonusScore = {50, 50},
                                               .timeLimits = {20, 20},
                                               .puzzles = {mate, mate}}};
        DI::di().pvpGameManager->OnPvpStart();
        // The joined match carries the same id as the battle data, and it is set before that data
        // is handed over as JSON text. The journey nodes must then be filled before the scene
        // loads, since the match takes its puzzles from them.
        DI::di().pvpGameManager->currentMatch = JoinedMatch{.id = init.matchId};
        Keeper().CheckBattleInitData(DumpJson(Json(init)));
        PVPGameManager::FillJourneyNodesForNakamaGames(init.battleConfig);
        Drive().Load("Torvik");
        Step(0.1);
    }

    static PVPBattleDataManager& Keeper() { return *PVPBattleDataManager::instance(); }

    // Of the second puzzle, for a player who won the first.
    static void Rejoin(const PlayerPuzzlesInfo& self, bool isRepeat = true) {
        const PuzzleStart start{{self, Info(IN_PROGRESS, self.timeRemain)}, kFirstWon, "B", 1};
        PVPEventsModel::ON_PUZZLE_START.Raise(start, isRepeat);
    }

    // One list for each player, the player's own first. The 150 is the base score of 100 plus the
    // bonus of 50.
    static inline const PastPuzzleInfos kFirstWon{{Info(CORRECT, 9, 150, true)}, {Info(TIMEOUT, 0)}};
};

TEST_F(LiveMatch, ARejoinRebuildsTheBoardAndGivesBackAMoveThatWasLost) {
    Rejoin(Info(IN_PROGRESS, 20), false);
    Player().Move("a1a8");
    Step(2);
    // The referee still reports the puzzle as in progress, so it has not received the winning move
    // made above. The board must go back to the start, while the 150 of the first puzzle stays.
    Rejoin(Info(IN_PROGRESS, 12));
    Player().WaitForTurn();
    EXPECT_EQ(PieceOn("a1"), 'R');
    EXPECT_TRUE(HasText("150"));
    Step(1);
    // Both clocks follow the 12 seconds of the rejoin, not the 20 of the first start: 12 - 1 = 11.
    EXPECT_NEAR(Match().PlayerCountdown().floatSecondsLeft(), 11, 0.1);
    EXPECT_NEAR(Match().OpponentCountdown().floatSecondsLeft(), 11, 0.1);
}

TEST_F(LiveMatch, AWrongAnswerOutlastsARejoinAndCanBeRetried) {
    Rejoin(Info(IN_PROGRESS, 20), false);
    Player().Move("a1a2");
    Step(2);
    // This time the referee knows of the answer, so the rook stays on a2 and moves are barred
    // until the player asks for a retry.
    Rejoin(Info(WRONG, 12));
    Step();
    EXPECT_EQ(PieceOn("a2"), 'R');
    EXPECT_FALSE(Match().CanPlayerMove());
    Match().RetryPuzzle();
    Player().Solve();
}

TEST_F(LiveMatch, ExtraTimeBoughtWhileTheLineWasDownIsAskedForAgain) {
    Rejoin(Info(IN_PROGRESS, 20), false);
    Player().WaitForTurn();
    std::vector<int> sent;
    Object listener;
    // The handler writes into `sent` by reference, so that list is declared before the listener
    // and outlives it.
    PVPEventsModel::SEND_MESSAGE.Subscribe(
        &listener, [&sent](int opCode, const std::string&) { sent.push_back(opCode); });

    Rejoin(Info(IN_PROGRESS, 5));
    EventsModel::ON_PLAYER_USED_EXTRA_TIME.Raise(10);
    // Four seconds, fewer than the five before, show that the ten bought in between did not reach
    // the referee.
    Rejoin(Info(IN_PROGRESS, 4));
    // The whole list is compared: one request in all, and none from the rejoin that came before
    // the purchase.
    EXPECT_THAT(sent, testing::ElementsAre(OpCode::EXTRA_TIME_USED));
}

TEST_F(LiveMatch, NeverAsksTheChessMoveServerWhichDoesNotKnowItsGames) {
    // Even with this switch off, the reply has to come from the puzzle's stored list. The black
    // pawn on h6 shows that it did, and the log shows that no request was made.
    Switch([](FeatureSwitchModel& switches) { switches.serverlessEnabled = false; });
    Rejoin(Info(IN_PROGRESS, 20), false);
    Player().Move("a1a2");
    Step(1);
    EXPECT_EQ(PieceOn("h6"), 'p');
    EXPECT_EQ(log.Count("play-a-bot-move"), 0);
}

TEST_F(LiveMatch, APuzzleJoinedLateStartsOnTheRefereesClock) {
    Rejoin(Info(IN_PROGRESS, 8), false);
    Player().WaitForTurn();
    // Starts from the 8 seconds given and not from the limit of 20. About 1.4 seconds run off
    // before the player's turn comes, which leaves 6.6.
    EXPECT_NEAR(Match().PlayerCountdown().floatSecondsLeft(), 6.6, 0.2);
}

TEST_F(LiveMatch, RepeatedVerdictsCountOnceAndAnOpponentWhoLeftLoses) {
    Rejoin(Info(IN_PROGRESS, 20), false);
    Player().WaitForTurn();
    const PuzzleEnd end{{Info(TIMEOUT, 0), Info(CORRECT, 5, 250, true)}, 1};
    BattleEnd over{kFirstWon, "M", "another battle"};
    // Each verdict comes twice. The battle end names another battle, so it must be ignored, or the
    // match would be over before the real end arrives.
    for (int i = 0; i < 2; ++i) {
        PVPEventsModel::ON_PUZZLE_END.Raise(end);
        PVPEventsModel::ON_BATTLE_END.Raise(over);
        Step(2);
    }
    EXPECT_TRUE(HasText("250"));

    over.battleId = "B";
    // The opponent leads by 250 to 150 but has left, so the player wins and the opponent's score
    // is stored as not finished.
    over.p2PlayerInfo.isKicked = true;
    for (int i = 0; i < 2; ++i) PVPEventsModel::ON_BATTLE_END.Raise(over);
    // Over two puzzles each side has one right answer, one wrong and one bonus. A verdict counted
    // twice would show as a 2.
    EXPECT_EQ(Result().Report, (BattleReport{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Result().Stats->OpponentScore, MatchStatsData::kDidNotFinish);
    EXPECT_EQ(Result().Stats->MatchOutcome, MatchStatsData::Outcome::PLAYER_WON);
    EXPECT_EQ(IntPref("progress-matchCount"), 30);
}

TEST_F(LiveMatch, TheOpponentsBadgeShowsItsArena) {
    DI::di().nakamaClient->oppMetaData.progress.arena = 6;
    // SetUp has already loaded the scene once, so it is loaded again for the badge to pick up the
    // new arena. Arenas count from zero but are shown from one, hence 7 for 6.
    Drive().Load("Torvik");
    Step(0.1);
    const std::vector<Ref<Badge>> badges = Scenes::Find("Torvik")->GetAllWithin<Badge>();
    ASSERT_EQ(badges.size(), 2);
    EXPECT_EQ(badges.back()->GetNode().GetAllWithin<GameText>().front()->Text(), "7");
}

// Each battle is the one kind or the other from its start.
TEST_F(LiveMatch, TheBattleAfterItRunsItself) {
    DI::di().pvpGameManager->OnGameExit();
    // Given up under way, it says so.
    Tap("ok");
    // The game is already running, so Begin skips Prepare and starts on whatever the live battle
    // left behind. Any leftover of the live kind would keep this battle waiting for a referee.
    Begin("Mate1");
    Player().PlayPuzzle(Answer::Right);
    EXPECT_TRUE(HasScene("ResultScene"));
    EXPECT_EQ(Result().Stats->MatchOutcome, MatchStatsData::Outcome::PLAYER_WON);
}

TEST_F(LiveMatch, TheShowdownSumsUpBothSides) {
    // The player has the higher score, 150 to 0, yet the heading says the battle is lost: it
    // follows the flag passed in and not the scores.
    Scenes::FindComponent<ShowdownHandler>()->ProcessEnd({kFirstWon, "M", "B", "over"}, false);
    Step(0.5);
    EXPECT_TRUE(HasText("You Lose"));
    EXPECT_TRUE(HasText("Score: \t 150"));
    Tap("close");
    EXPECT_FALSE(HasText("You Lose"));
}

}  // namespace
}  // namespace torvik
