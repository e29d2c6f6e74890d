// Whole battles against the bot, and the ways in which a puzzle can go.
#include <random>

#include "app/Look.h"
#include "core/ExtraUtils.h"
#include "core/sound/Sounds.h"
#include "engine/draw/Label.h"
#include "engine/scene/Scenes.h"
#include "lobby/progression/widgets/Badge.h"
#include "support/Json.h"
#include "tests/match/battle/BattleTest.h"

namespace torvik {
namespace {

using enum MatchStatsData::Outcome;
using testing::ElementsAre;

// Adds to the battle fixture the waits and switches that several tests below share.
class Battle : public BattleTest {
protected:
    static float SecondsLeft() { return Match().PlayerCountdown().floatSecondsLeft(); }
    void WaitForPhase(TorvikMatchPhase phase) {
        WaitUntil([phase] { return Match().phCurrentPhase() == phase; }, NameOf(phase));
    }
    // Has to be called before Begin. With the switch off, replies and verdicts come from the chess
    // move server instead of the stored puzzle lists.
    void UseTheChessMoveServer() {
        Prepare();
        Switch([](FeatureSwitchModel& switches) { switches.serverlessEnabled = false; });
    }
};

TEST_F(Battle, AWinOverEveryKindOfPuzzleIsScoredSavedAndRewarded) {
    Prepare();
    // Read before the battle begins, so the rewards can be checked as a difference.
    const int coins = IntPref("progress-coins");
    std::vector<std::string> reported;
    // Owns the subscription. It is declared after the list, so the list that the callback writes
    // to is destroyed later than its listener.
    Object listener;
    EventsModel::SendEvent.Subscribe(
        &listener, [&reported](const EventData& event) { reported.push_back(event.eventName); });
    Begin("Mate1,Mate2,Coins,Wide", "arrScoreMultipliers = 1,1.5,1,2");

    for (const char* objective :
         {"Checkmate in 1 Move", "Checkmate in 2 Moves", "Collect All the Coins", "Collect All"}) {
        Player().WaitForTurn();
        EXPECT_TRUE(HasText(objective)) << objective;
        Player().PlayPuzzle(Answer::Right);
    }

    EXPECT_TRUE(HasScene("ResultScene"));
    EXPECT_EQ(Result().Stats->MatchOutcome, PLAYER_WON);
    // The multipliers 1, 1.5, 1 and 2 add up to 5.5, which at 100 a puzzle makes 550; each of the
    // four time bonuses adds 50.
    EXPECT_EQ(Result().Stats->PlayerScore, 550 + 4 * 50);
    EXPECT_EQ(Result().Report.PlayerTimeBonus, 4);
    EXPECT_EQ(Result().Stats->perPuzzleStats.at(1).playerMove, "e2e8");
    // The statistics carry the number before this battle and the result the number after it.
    EXPECT_EQ(Result().Stats->battleNumber, 29);
    EXPECT_EQ(Result().battleNumber, 30);
    EXPECT_GT(Result().Rewards.economy.coins, 0);
    EXPECT_EQ(IntPref("progress-coins"), coins + Result().Rewards.economy.coins);
    EXPECT_EQ(OndrixUtils::GetLastProgressNode(), "Won");
    EXPECT_EQ(std::ranges::count(reported, "puzzle_end"), 4);
    EXPECT_THAT(reported, testing::IsSupersetOf({"match_start", "match_end_stats", "currency_sourced"}));
    EXPECT_FALSE(sounds.IsLooping("sfxTikTok"));
}

TEST_F(Battle, WrongAnswersAndTimeOutsLoseToOneRightAnswer) {
    Begin("Mate1,Coins,Mate2", "[Coins]\noppResponseSeq = 0.2,l,0.1,r,0.1,w");
    Player().PlayBattle({Answer::Wrong, Answer::Wrong, Answer::None});

    EXPECT_EQ(Result().Stats->MatchOutcome, PLAYER_LOST);
    // One right answer at 100 with a time bonus of 50, which is enough to win against none.
    EXPECT_EQ(Result().Stats->OpponentScore, 150);
    EXPECT_EQ(Result().Report, (BattleReport{0, 1, 3, 2, 0, 1}));
    EXPECT_EQ(Result().Stats->perPuzzleStats.at(0).playerMove, "a1a2");
    // A puzzle that ran out of time has no move at all, which is kept apart from an empty text.
    EXPECT_EQ(Result().Stats->perPuzzleStats.at(2).playerMove, std::nullopt);
    EXPECT_EQ(OndrixUtils::GetLastProgressNode(), "Lost");
}

TEST_F(Battle, RewardsAreReportedAsGainedOrSpentByOutcomeAndSign) {
    const auto sourced = std::bind_front(AnalyticsEventBuilders::BuildCurrencySourced, "match_end");
    const auto sunk = std::bind_front(AnalyticsEventBuilders::BuildCurrencySunkForEconomy, "match_end");
    // Each amount is reported by its sign. For a draw with -10 and 5, the gain carries 0 and 5 and
    // the spending -10 and 0. After a loss the spending event carries both amounts as they are,
    // and an event with nothing to report isn't sent.
    const std::tuple<MatchStatsData::Outcome, BaseEconomyModel, std::vector<EventData>> cases[] = {
        {PLAYER_LOST, {10, -5}, {sourced("lost", "in_game", 10, 0, 0, 0), sunk("lost", "in_game", 10, -5)}},
        {PLAYER_LOST, {0, -5}, {sunk("lost", "in_game", 0, -5)}},
        {DRAW, {-10, 5}, {sourced("draw", "in_game", 0, 5, 0, 0), sunk("draw", "in_game", -10, 0)}},
        {DRAW, {10, 0}, {sourced("draw", "in_game", 10, 0, 0, 0)}},
    };
    std::vector<EventData> reported;
    Prepare();
    Object listener;
    EventsModel::SendEvent.Subscribe(&listener,
                                     [&reported](const EventData& event) { reported.push_back(event); });
    for (const auto& [outcome, amounts, expected] : cases) {
        MatchResultData result{.Rewards = {.economy = amounts}};
        result.Stats->MatchOutcome = outcome;
        MatchAnalytics::SendMatchResultEvents(result);
        // Takes the events and empties the list, so the next case starts from nothing.
        EXPECT_EQ(std::exchange(reported, {}), expected);
    }
}

TEST_F(Battle, OfOnePuzzleHasNoPipsAndCanBeDrawn) {
    Begin("Mate1");
    WaitForText("LAST PUZZLE!");
    EXPECT_FALSE(Scenes::Find("pips")->IsActive());
    // Without a right answer on either side the battle is drawn, which has its own way on in the
    // script, next to Won and Lost.
    Player().PlayBattle({Answer::None});
    EXPECT_EQ(Result().Stats->MatchOutcome, DRAW);
    EXPECT_EQ(OndrixUtils::GetLastProgressNode(), "Drawn");
}

TEST_F(Battle, RunningOutOfTimeInTheMiddleOfAMateEndsThePuzzle) {
    Begin("Mate2,Mate1");
    // The first of the two moves is right, and then no more follow. A mate left half done must not
    // stop the clock from ending the puzzle.
    Player().Move("e2e8");
    Player().WaitForNextPuzzle();
    EXPECT_EQ(sounds.Count("sfxAnswerTimeOut"), 1);
}

TEST_F(Battle, TheLastCoinTakenAtTheLastMomentCounts) {
    Begin("Wide");
    Player().WaitForTurn();
    // The move is made just before zero, so the clock could run out while it is still being
    // played; it must count as right and bring no time-out.
    WaitUntil([] { return SecondsLeft() < 0.08F; }, "the last moment");
    Player().Move("a1l12");
    Player().WaitForNextPuzzle();
    EXPECT_EQ(Result().Report.PlayerCorrectCount, 1);
    EXPECT_EQ(sounds.Count("sfxAnswerTimeOut"), 0);
}

TEST_F(Battle, ARetryGivesAMateAllItsMovesBackButNoTime) {
    Begin("Mate2");
    Player().Move("e2e8");
    // The second move is the wrong one, so the retry has to undo both moves and the reply between
    // them.
    Player().Move("e1e2");
    WaitForPhase(TorvikMatchPhase::F_QuestionOverLost);
    const float before = SecondsLeft();
    Tap("retry");
    Player().WaitForTurn();

    EXPECT_EQ(Match().Game().MovesLeft(), 2);
    EXPECT_EQ(PieceOn("a8"), 'r');
    EXPECT_EQ(PieceOn("e8"), '.');
    // The retry may use up time but never hand any back.
    EXPECT_LE(SecondsLeft(), before);
    Player().PlayBattle();
    EXPECT_EQ(Result().Report.PlayerCorrectCount, 1);
}

TEST_F(Battle, TheClockWarnsTakesExtraTimeAndStandsWhileThePlayerIsAway) {
    Begin("Mate1");
    Player().WaitForTurn();
    Step(7);
    EXPECT_TRUE(Scenes::Find("warning")->IsActive());
    // Sixty seconds are offered, but the clock stops at this puzzle's limit of 10, which also ends
    // the warning.
    EventsModel::ON_PLAYER_USED_EXTRA_TIME.Raise(60);
    EXPECT_EQ(SecondsLeft(), 10);
    Step(0.5);
    EXPECT_FALSE(Scenes::Find("warning")->IsActive());

    SetFocus(false);
    // Read while the focus is away, so three seconds of stepping must leave it exactly as it is.
    const float left = SecondsLeft();
    Step(3);
    EXPECT_EQ(SecondsLeft(), left);
    EXPECT_FALSE(Match().CanPlayerMove());
}

TEST_F(Battle, TheFirstHasACountInButNoClockAndTheBotWaitsForThePlayer) {
    Prepare(1);
    Begin("Mate1", "[Mate1]\noppResponseSeq = 0.1,w");
    WaitUntil([] { return Match().Board().IsBuilt(); }, "the board");
    // Looking away and back during the count-in must not start play early, so the player still
    // can't move when "GO!" appears.
    SetFocus(false);
    SetFocus(true);
    WaitForText("GO!");
    EXPECT_FALSE(Match().CanPlayerMove());
    // Six seconds leave the clock at 10, and the bot, whose answer is scripted for 0.1 seconds,
    // hasn't earned a star: in a first battle it waits for the player.
    Step(6);
    EXPECT_EQ(SecondsLeft(), 10);
    EXPECT_EQ(sounds.Count("sfxStarFeedbackAdded"), 0);

    Player().PlayBattle();
    EXPECT_EQ(Result().Report, (BattleReport{1, 1, 0, 0, 1, 0}));
    EXPECT_EQ(Result().Rewards.economy.trophy, 0);
}

TEST_F(Battle, AFreeOneShowsNeitherSidesBadge) {
    Prepare(1);
    Begin("Mate1");
    const std::vector<Ref<Badge>> badges = Scenes::Find("Torvik")->GetAllWithin<Badge>();
    // Both badges exist and are merely switched off. Without this check the loop below would also
    // pass if none were found.
    ASSERT_EQ(badges.size(), 2);
    for (const Ref<Badge>& badge : badges) EXPECT_FALSE(badge->GetNode().IsActive());
}

TEST_F(Battle, APlayerWhoIsKeptWaitingIsToldWhyUntilTheOpponentAnswers) {
    Begin("Mate1");
    Player().WaitForTurn();
    Step(4.5);
    Player().Solve();
    WaitForText("is thinking…");
    EXPECT_TRUE(sounds.IsLooping("sfxWaitingForAnswer"));

    EventsModel::OPPONENT_ANSWER.Raise(true);
    // A retry after the answer that counted must not take its star away.
    EventsModel::ON_OPP_USED_RETRY.Raise();
    Step(1);
    EXPECT_FALSE(HasText("is thinking…"));
    EXPECT_FALSE(sounds.IsLooping("sfxWaitingForAnswer"));
    // One star for the player and one for the opponent, whose late retry changes nothing.
    EXPECT_EQ(sounds.Count("sfxStarFeedbackAdded"), 2);
}

TEST_F(Battle, EndsWhateverThePlayerDoes) {
    Prepare(4);
    Switch([](FeatureSwitchModel& switches) { switches.enableNewOppBehaviour = false; });
    // The single limit holds for all six puzzles.
    Begin("Mate2,Coins,Mate1,Coins,Mate2,Mate1", "arrTimeLimits = 4");
    // A fixed seed makes the same taps and moves come each time, so a battle that hangs can be
    // played again.
    std::mt19937 dice(7);
    for (int frame = 0; HasScene("Torvik"); ++frame) {
        // The limit turns a battle that never ends into a failure that names the phase it stopped
        // in.
        ASSERT_LT(frame, 60 * 240) << "the battle hangs in " << NameOf(Match().phCurrentPhase());
        const auto roll = dice() % 100;
        // About one frame in eight tries a legal move, if the player may move at all. The other
        // rolls press or release at random, change the focus or ask for a retry, in whatever phase
        // the battle is.
        if (const auto& state = Match().Game().State(); roll < 12 && Match().CanPlayerMove()) {
            Player().Move(state->listLegalMovesLAN.at(dice() % state->listLegalMovesLAN.size()));
        }
        const Vec2 somewhere{static_cast<float>(dice() % 540), static_cast<float>(dice() % 960)};
        if (roll == 20) Drive().Post(Input::PointerDown{somewhere});
        if (roll == 21) Drive().Post(Input::PointerUp{});
        if (roll == 22) Drive().Post(Input::Focus{dice() % 4 != 0});
        if (roll == 23) Match().RetryPuzzle();
        Step();
    }
    // However the input fell, each of the six puzzles must be counted once, as right or as wrong.
    EXPECT_EQ(Result().Report.PlayerCorrectCount + Result().Report.PlayerIncorrectCount, 6);
}

TEST_F(Battle, TheDevelopersShortcutsEndAPuzzleEitherWay) {
    Begin("Mate1,Mate1");
    for (const auto* cheat : {&EventsModel::CHEAT_LOOSE_PUZZLE, &EventsModel::CHEAT_WIN_PUZZLE}) {
        Player().WaitForTurn();
        cheat->Raise();
        Player().WaitForNextPuzzle();
    }
    // The first puzzle is lost and the second won, so the score is that of one right answer with
    // its time bonus.
    EXPECT_EQ(Result().Stats->PlayerScore, 150);
}

TEST_F(Battle, WithNoClockAndNoRetryAWrongAnswerStillEndsThePuzzle) {
    Prepare(1);
    Switch([](FeatureSwitchModel& switches) { switches.retryEnabled = false; });
    Begin("Mate1");
    // Nothing is left to end the puzzle but the wrong answer itself: no clock runs out and no
    // retry is declined.
    Player().PlayBattle({Answer::Wrong});
    EXPECT_EQ(Result().Report.PlayerIncorrectCount, 1);
}

TEST_F(Battle, LeftDuringTheCountInLeavesNoPauseBehind) {
    Begin("Mate1");
    // The count-in pauses the whole game, and that pause outlasts the scene unless leaving the
    // battle lifts it.
    WaitUntil(OndrixUtils::isGamePaused, "the count-in");
    OndrixUtils::GoToLobby();
    WaitForScene("MainMenuScene");
    EXPECT_FALSE(OndrixUtils::isGamePaused());
}

// The network's return ends the pause that its loss began, and no other.
TEST_F(Battle, OneWhoLooksAwayFindsItWaitingThoughTheNetworkCameBackMeanwhile) {
    // The long limit leaves enough time on the clock for the watchdog to notice both the loss and
    // the return.
    Begin("Mate1", "arrTimeLimits = 30");
    Player().WaitForTurn();
    SetFocus(false);
    SetNetwork(false);
    WaitUntil([] { return !ExtraUtils::isConnected(); }, "the watchdog to see the loss");
    SetNetwork(true);
    WaitUntil(ExtraUtils::isConnected, "the watchdog to see the return");
    const float left = Match().PlayerCountdown().floatSecondsLeft();
    Step(1);
    EXPECT_EQ(Match().PlayerCountdown().floatSecondsLeft(), left);
    EXPECT_FALSE(Match().CanPlayerMove());
    SetFocus(true);
    Step(1);
    // One second of play must take clearly more than half a second off, which shows that the clock
    // is running again.
    EXPECT_LT(Match().PlayerCountdown().floatSecondsLeft(), left - 0.5);
    EXPECT_TRUE(Match().CanPlayerMove());
}

TEST_F(Battle, TheClosingCardShowsTheScoresAndLeadsPastChapterMarks) {
    // A chapter mark can't be played, so the way on must pass from End to Won and come out in the
    // main menu.
    Begin("Mate1,Mate1", "DefaultNextNode = End\n[End]\nNodeType = ContentChapterEnd\nDefaultNextNode = Won");
    Player().PlayPuzzle(Answer::Right);
    // The closing steps are started by hand after one of two puzzles, so the card shows a score of
    // 150 while the battle is still unfinished.
    Match().Run(Match().WaitAndShowBattleOverScreen());
    Match().Run(Match().WaitForIntroAnimAndUpdateMatchOverScreenData());
    Step(5);
    EXPECT_EQ(Scenes::Find("closingScores")->GetAllWithin<Label>().front()->Text(), "150");
    Tap("next");
    WaitForScene("MainMenuScene");
}

TEST_F(Battle, FarSquaresAreFoundAndTheDriverSeesThem) {
    Begin("Wide");
    Player().WaitForTurn();
    EXPECT_EQ(Match().Board().ConvertChessPositionToChessTile("K10"), (GridPoint{10, 2}));
    // The board has twelve files and m would be the thirteenth. The answer is a default grid point
    // and a line in the log, not an exception.
    EXPECT_EQ(Match().Board().ConvertChessPositionToChessTile("m1"), GridPoint{});
    EXPECT_EQ(log.Count("Invalid Position : m1"), 1);

    const Json board = Look()["board"];
    EXPECT_EQ(board["puzzle"], "Wide");
    EXPECT_EQ(board["canMove"], true);
    EXPECT_EQ(board["squares"].size(), 144);
    // The driver's view gives each square's place on the screen, so tapping two of them plays a
    // move without knowing how the board is laid out.
    for (const char* square : {"a1", "l12"})
        Drive().Tap({board["squares"][square][0], board["squares"][square][1]});
    EXPECT_THAT(Match().Game().Moves(), ElementsAre("a1l12"));
}

TEST_F(Battle, TheChessMoveServerRepliesAndJudges) {
    UseTheChessMoveServer();
    Begin("Mate1,Mate2,Mate1");
    Player().PlayPuzzle(Answer::Right);
    Player().PlayPuzzle(Answer::Right);
    // Legal in chess, but not in the stored list.
    Player().Move("a1b1");
    Player().WaitForNextPuzzle();

    EXPECT_EQ(Result().Report.PlayerCorrectCount, 2);
    // The bot's name must be escaped in the address, or its ampersand would end the parameter
    // early. Two of the three puzzles share this position, hence two requests.
    EXPECT_EQ(log.Count("new-game?bot=torvik%20%26%20co&fen=6k1%2F5ppp"), 2);
    EXPECT_EQ(log.Count("From Mocker"), 0);
}

TEST_F(Battle, AListedWinThatTheServerRejectsRestartsTheClock) {
    UseTheChessMoveServer();
    // The stored list calls a1a2 a win, but the server's verdict counts. The puzzle is lost and
    // the clock has to run on, or the player's retry would have no time limit.
    Begin("Mate1", "[Mate1]\nstrCSVWinningMoveLAN = a1a2");
    Player().Move("a1a2");
    WaitForPhase(TorvikMatchPhase::F_QuestionOverLost);
    EXPECT_TRUE(Match().PlayerCountdown().IsCounting());
}

TEST_F(Battle, LosingTheChessMoveServerLeadsToTheLobby) {
    UseTheChessMoveServer();
    Begin("Mate2");
    Player().WaitForTurn();
    // The network goes before the move, so the request fails and the battle is given up at once
    // instead of waiting for a reply.
    SetNetwork(false);
    Player().Move("e2e8");
    EXPECT_EQ(Match().phCurrentPhase(), TorvikMatchPhase::X_MatchExitDueToIssues);
    WaitForButton("tryAgain");
    SetNetwork(true);
    Tap("tryAgain");
    WaitForScene("MainMenuScene");
}

// A stray blank in a stored list costs the player nothing: the move gets its dot, is played, answered and
// won.
TEST_F(Battle, IsWonOverListsWithStrayBlanks) {
    Begin("Spaced", R"(arrTimeLimits = 30
[Spaced]
strMode = MateIn2
strStartFen = 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1
intMoves = 2
strLegalMovesLAN = g1f1 , a1a8,a1a2
strCSVWinningMoveLAN = a1a7, a1a8
strCSVAIResponseMoves = h7h6 , (none),h7h5)");
    // The replies stand in the order of the legal moves. g1f1 comes first and is answered by h7h6,
    // which puts a black pawn on h6; a1a8 comes second and has no reply.
    Player().Move("g1f1");
    Player().WaitForTurn();
    EXPECT_EQ(PieceOn("h6"), 'p');

    const GridPoint a8 = Match().Board().ConvertChessPositionToChessTile("a8");
    const Node& dot = *Match().Board().FindSquareManagerAtCoordinates(a8).GetNode().Find("candidate");
    // Holding a piece marks the squares it can go to, and after 0.6 seconds the dot has grown to
    // full size.
    Drive().Post(Input::PointerDown{BattlePlayer::PixelOf("a1")});
    Step(0.6);
    EXPECT_TRUE(dot.IsActive());
    EXPECT_FLOAT_EQ(dot.Scale().x, 1);
    // The drag and the release are sent with a step after each, so the drop on a8 is handled after
    // the piece has moved there.
    for (const Input::Event& event :
         {Input::Event{Input::PointerMove{BattlePlayer::PixelOf("a8")}}, Input::Event{Input::PointerUp{}}}) {
        Drive().Post(event);
        Step();
    }
    WaitForScene("ResultScene", 60);
    EXPECT_EQ(Result().Stats->MatchOutcome, PLAYER_WON);
    EXPECT_EQ(Result().Report.PlayerCorrectCount, 1);
}

TEST_F(Battle, BrokenContentEndsInAMessageAndTheLobbyWithProgressAsItWas) {
    // One fault each: three time limits for two puzzles, an unknown puzzle, a mode that can't be
    // played here, black to move, and a move off the largest board. The first also asks to mark
    // the tutorial complete, which must not take effect.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Mate1,Mate2", "arrTimeLimits = 9,9,9\nmarkFtueComplete = true",
         "arrTimeLimits :: Invalid length=3"},
        {"Missing", "arrTimeLimits = 9", "does not exist"},
        {"Mate1", "[Mate1]\nstrMode = BotPVP", "no playable mode"},
        {"Coins", "[Coins]\nstrStartFen = c3/4/4/r3 b - - 0 1", "white to move"},
        {"Mate2", "[Mate2]\nstrLegalMovesLAN = z1z2", "up to 12 Files"},
    };
    AllowErrors();
    Prepare();
    const auto node = OndrixUtils::GetLastProgressNode();
    for (const auto& [puzzles, script, error] : cases) {
        Begin(puzzles, script);
        WaitForText("cannot be played");
        Tap("ok");
        WaitForScene("MainMenuScene");
        EXPECT_EQ(log.Count(error), 1) << error;
    }
    EXPECT_EQ(Errors(), 5);
    // A battle that can't be played isn't counted, so the number is the one that Prepare set.
    EXPECT_EQ(IntPref("progress-matchCount"), 29);
    EXPECT_EQ(OndrixUtils::GetLastProgressNode(), node);
    EXPECT_FALSE(OndrixUtils::Journey().isFtueComplete);
}

}  // namespace
}  // namespace torvik
