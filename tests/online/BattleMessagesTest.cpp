// What the game makes of the referee's messages, in and out of order.
#include <fmt/format.h>

#include "core/EventsModel.h"
#include "core/popups/PopupModels.h"
#include "match/journey/BattleNodes.h"
#include "online/battle/BattleJourney.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/SendRecord.h"
#include "tests/online/OnlineTest.h"

namespace torvik {
namespace {

using Lines = std::vector<std::string>;

// Stands where the match does, and writes down all that reaches it or leaves for the server.
class Listener final : public Object, public IPVPBattleController {
public:
    // Each subscription ends in a line of text in one shared list, so a test can compare what
    // happened, and in what order, across events of different kinds. The opponent's moves are the
    // exception in how they arrive: they come through the interface and not through an event
    // subscribed here.
    Listener() {
        using namespace PVPEventsModel;
        SEND_MESSAGE.Subscribe(this,
                               [this](int opCode, const std::string& body) { Note("{} {}", opCode, body); });
        ON_PUZZLE_START.Subscribe(this, &Listener::OnPuzzleStart);
        ON_PUZZLE_END.Subscribe(this, &Listener::OnPuzzleEnd);
        ON_BATTLE_END.Subscribe(this, &Listener::ProcessBattleEnd);
        SYNC_REMAIN_TIME.Subscribe(this,
                                   [this](float own, float other) { Note("clocks {} {}", own, other); });
        ON_REMATCH_RESPONSE_RECEIVED.Subscribe(this, [this] { Note("rematch"); });
        EventsModel::ON_OPP_USED_EXTRA_TIME.Subscribe(this,
                                                      [this](float seconds) { Note("extra {}", seconds); });
    }

    void OnPuzzleStart(const PuzzleStart& msg, bool isDuplicate) override {
        Note("{} {}", isDuplicate ? "again" : "start", msg.puzzleIdx);
    }
    void OnPuzzleEnd(const PuzzleEnd& msg) override { Note("end {}", msg.puzzleIdx); }
    void ProcessBattleEnd(const BattleEnd&) override { Note("over"); }
    void OnPVPOpponentMove(bool isCorrect) override { Note("opponent {}", isCorrect); }

    // Hands over the lines and leaves the list empty, so each check sees only what came since the
    // last one.
    Lines Take() { return std::exchange(lines_, {}); }

private:
    // The expected lines depend on how fmt prints values: a bool as true or false, and a float
    // without a fraction as a bare number, so 9.0F becomes 9.
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        lines_.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    Lines lines_;
};

// A back-rank mate: the rook goes from a1 to a8, and the black king on g8 is shut in by its own
// pawns. White is to move, and a1a8 is the only winning move.
const PuzzleConfig kMate{.puzzleId = "P",
                         .strMode = "MateIn1",
                         .strStartFen = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1",
                         .intMoves = 1,
                         .legalMoves = "a1a2,a1a8",
                         .winMoves = "a1a8"};

const std::string kAskForState = R"(10 {"isInitialized":true})";
// Both requests, in this order, answer a message for a battle the client does not know. Where it
// knows the battle but has missed a puzzle, the second goes out alone.
const Lines kAskForAll{R"(10 {"isInitialized":false})", kAskForState};

class BattleMessages : public OnlineTest {
public:
    // Fills in by hand the match and opponent that matchmaking would have set. The listener comes
    // last, so nothing from the start of the game is in its list. It is not registered yet, which
    // lets tests deliver messages before the match is there to hear them.
    BattleMessages() {
        StartInLobby();
        Battle().currentMatch = JoinedMatch{.id = "m"};
        Battle().oppAccount = User{.id = "other"};
        listener.emplace();
    }

    // The step gives the manager a frame to pass on or ask again for what came before the
    // registration.
    void Register() {
        PVPBattleDataManager::instance()->RegisterGameBattleController(*listener);
        Step();
    }

    // Delivers the message directly and collects the lines without a step, so only what it causes
    // at once is returned, together with any lines not yet taken.
    Lines Hear(int opCode, const Json& body) {
        Battle().OnReceivedMatchState({"m", opCode, body.dump()});
        return listener->Take();
    }

    // The player is player 2.
    static BattleInit Init(float timeLimit = 15) {
        // Five puzzles, and five entries in every list that goes with them; a list that is too
        // short makes the setup unplayable.
        return {.matchId = "m",
                .p1Player = {.pid = "other", .isP1 = true},
                .p2Player = {.pid = Battle().selfPid()},
                .config = {.extraTimeOnBooster = 15},
                .battleConfig = {.battleId = "b",
                                 .multipliers = std::vector(5, 1.5F),
                                 .baseScore = std::vector(5, 100),
                                 .timeBonusScore = std::vector(5, 25),
                                 .timeLimits = std::vector(5, timeLimit),
                                 .puzzles = std::vector(5, kMate)}};
    }

    // The keys in more replace whole top-level entries of the body, such as battleId. As the
    // player is player 2, the own clock is 9 and the opponent's 7, which gives "clocks 9 7".
    static Json About(int puzzleIdx, const Json& more = Json::object()) {
        Json body{{"battleId", "b"},
                  {"puzzleIdx", puzzleIdx},
                  {"p1InfoPuzzle", {{"timeRemain", 7}, {"puzzleState", PlayerPuzzlesInfo::CORRECT}}},
                  {"p2InfoPuzzle", {{"timeRemain", 9}}}};
        body.update(more);
        return body;
    }

    std::optional<Listener> listener;
};

TEST_F(BattleMessages, EachIsCheckedAgainstWhatCameBefore) {
    Register();
    const Json self{{"pid", Battle().selfPid()}};
    const Json other{{"pid", "other"}};
    // Stands for results of earlier puzzles. A start that skips ahead, from puzzle 0 to 3, is
    // accepted only with them; without them the client asks for the state.
    const Json withPast{{"p2InfoPuzzles", {Json::object()}}};
    // A setup in which the player takes no part. It is ignored without an acknowledgement.
    BattleInit foreign = Init();
    foreign.p2Player.pid = "third";

    using namespace OpCode;
    // The steps build on one another, so their order matters. A repeated start is acknowledged
    // again but reported as a duplicate, and a repeated setup is passed over. Puzzle numbers
    // outside the five, here -1 and 99, are dropped, as are late messages about puzzle 2 once 3
    // has begun. The player's own move comes back without effect, while the player's own extra
    // time still sets the clocks. A message for another battle leads to a request for everything.
    const struct {
        int opCode;
        Json body;
        Lines expected;
    } steps[] = {
        {PUZZLE_START, About(0), kAskForAll},
        {RELAY_REMATCH_RESPONSE, {{"prvMatchId", "m"}}, {}},
        {INIT, foreign, {}},
        {INIT, Init(), {R"(200 {"matchId":"m","stakes":{"trophies":0,"onWin":20,"onLoss":0,"onDraw":0}})"}},
        {INIT, Init(), {}},
        {PUZZLE_START, About(-1), {}},
        {PUZZLE_START, About(0), {R"(210 {"puzzleIdx":0})", "start 0"}},
        {PUZZLE_START, About(0), {R"(210 {"puzzleIdx":0})", "again 0"}},
        {PUZZLE_START, About(1, {{"battleId", "another"}}), kAskForAll},
        {MOVE_BROADCAST, About(0, self), {}},
        {MOVE_BROADCAST, About(0, other), {"clocks 9 7", "opponent true"}},
        {EXTRA_TIME_BROADCAST, About(0, self), {"clocks 9 7"}},
        {EXTRA_TIME_BROADCAST, About(0, other), {"clocks 9 7", "extra 15"}},
        {PUZZLE_END, About(0), {"end 0"}},
        {PUZZLE_START, About(3), {kAskForState}},
        {PUZZLE_START, About(99, withPast), {}},
        {PUZZLE_START, About(3, withPast), {R"(210 {"puzzleIdx":3})", "start 3"}},
        {PUZZLE_END, About(2), {}},
        {EXTRA_TIME_BROADCAST, About(2, other), {}},
        {BATTLE_END, {{"battleId", "another"}}, kAskForAll},
        {BATTLE_END, {{"battleId", "b"}}, {"over"}},
        {RELAY_REMATCH_RESPONSE, {{"prvMatchId", "another"}}, {}},
        {RELAY_REMATCH_RESPONSE, {{"prvMatchId", "m"}}, {"rematch"}},
    };
    for (const auto& step : steps) {
        // The distance between the pointers is the index of the step, counted from 0.
        EXPECT_EQ(Hear(step.opCode, step.body), step.expected) << "step " << &step - steps;
    }
}

TEST_F(BattleMessages, AMoveIsSentOnlyWhileAPuzzleRuns) {
    Register();
    Hear(OpCode::INIT, Init());
    Hear(OpCode::PUZZLE_START, About(0));
    PVPEventsModel::ON_SELF_MOVE_MADE.Raise("e1e8");
    // The move goes out as it was raised, with the number of the running puzzle. It is not checked
    // against the puzzle's legal moves, among which e1e8 does not appear.
    EXPECT_EQ(listener->Take(), Lines{R"(211 {"puzzleIdx":0,"move":"e1e8"})"});

    Hear(OpCode::PUZZLE_END, About(0));
    // Between puzzles the move is not sent. The client asks where the battle stands instead.
    PVPEventsModel::ON_SELF_MOVE_MADE.Raise("e1e8");
    EXPECT_EQ(listener->Take(), kAskForAll);
}

TEST_F(BattleMessages, AStartThatCameBeforeTheMatchIsAskedForAgain) {
    // Nothing is registered yet, so this start reaches no match. It is not replayed later, because
    // its clock would be out of step by then; the state is requested on registering.
    Hear(OpCode::INIT, Init());
    Hear(OpCode::PUZZLE_START, About(0));
    Register();
    EXPECT_EQ(listener->Take(), Lines{kAskForState});
    EXPECT_THAT(Hear(OpCode::PUZZLE_START, About(0)), testing::Contains("start 0"));
}

TEST_F(BattleMessages, AnEndThatCameBeforeTheMatchIsRepeatedToIt) {
    Hear(OpCode::INIT, Init());
    // Unlike a start, the end is kept and handed to the match as soon as it registers, with no
    // request to the server.
    Hear(OpCode::BATTLE_END, {{"battleId", "b"}});
    Register();
    EXPECT_EQ(listener->Take(), Lines{"over"});
}

TEST_F(BattleMessages, SilenceForLongerThanThePuzzlesAllowLeadsToTheLobby) {
    Hear(OpCode::INIT, Init(30));
    // The last message before the silence. With 30 seconds for each puzzle, the button is still
    // absent after 49 seconds and is tapped shortly after that.
    Hear(OpCode::MOVE_ACK, {});
    Step(49);
    EXPECT_FALSE(HasButton("tryAgain"));
    Tap("tryAgain", 2);
    Step(6);
    EXPECT_FALSE(Battle().currentMatch);
    WaitForButton("play", 5);
}

TEST_F(BattleMessages, AFinishedBattleIsNotWatchedForSilence) {
    Hear(OpCode::INIT, Init());
    Hear(OpCode::BATTLE_END, {{"battleId", "b"}});
    // A message that comes after the end must not set the watch going again. The puzzles here
    // allow 15 seconds, half as long as in the test above, and 50 pass without the match being
    // dropped.
    Hear(OpCode::MOVE_ACK, {});
    Step(50);
    EXPECT_TRUE(Battle().currentMatch);
}

TEST_F(BattleMessages, TheSetupSaysHowLongASilentPlayerIsWaitedForUntilTheBattleIsLeft) {
    EXPECT_EQ(Battle().PlayerOfflineDelay(), std::nullopt);
    BattleInit init = Init();
    init.config.playerOfflineDelay = 12;
    Hear(OpCode::INIT, init);
    // The figure lasts as long as the battle: there is none before the setup arrives, and leaving
    // clears it.
    EXPECT_EQ(Battle().PlayerOfflineDelay(), 12);
    Battle().OnGameExit();
    EXPECT_EQ(Battle().PlayerOfflineDelay(), std::nullopt);
}

TEST_F(BattleMessages, AnIncompleteBattleEndsInAMessage) {
    BattleInit init = Init();
    // Four time limits for five puzzles. The setup is neither acknowledged nor started; the player
    // gets a message and the match is dropped.
    init.battleConfig.timeLimits.pop_back();
    EXPECT_EQ(Hear(OpCode::INIT, init), Lines{});
    WaitForText("Sorry");
    EXPECT_FALSE(Battle().currentMatch);
}

TEST_F(BattleMessages, TheRematchWaitCountsFromTheServersFigureAndThenGivesUp) {
    Hear(OpCode::INIT, Init());
    bool hasGivenUp = false;
    EventsModel::ShowPopup.Raise(
        PopupType::REMATCH_SENT_AND_WAIT,
        PopupModels::RematchRequestSentAndWaitModel{30, {&*listener, [&] { hasGivenUp = true; }}});
    Step(0.5);
    EXPECT_THAT(Texts(), testing::Contains("27"));
    // The 9.5 seconds replace what is left of the 30, and the display rounds them down to 9. The
    // wait is still on after 9.7 more seconds and over by 10.4, far sooner than the first figure
    // would have allowed.
    Hear(OpCode::REMATCH_REQUEST_ACK, RelayRematchRequestAck{"m", 9.5F});
    EXPECT_THAT(Texts(), testing::Contains("9"));
    Step(9.7);
    EXPECT_FALSE(hasGivenUp);
    Step(0.7);
    EXPECT_TRUE(hasGivenUp);
    EXPECT_FALSE(HasText("Waiting for"));
}

TEST_F(BattleMessages, TheRematchQuestionGivesOneAnswerOrNone) {
    Hear(OpCode::INIT, Init());
    std::string answers;
    // Each answer adds its own letter to one string shared by all rounds, so a question that
    // answered twice would leave a letter too many.
    const auto answer = [&](char letter) {
        return Action(&*listener, [&answers, letter] { answers += letter; });
    };
    for (const std::string button : {"confirm", "reject", "close", ""}) {
        EventsModel::ShowPopup.Raise(
            PopupType::REMATCH_REQUEST,
            PopupModels::RematchRequestModel{answer('a'), answer('r'), answer('c'), 3});
        if (!button.empty()) Tap(button);
        // With no button tapped, 3.3 seconds outlast the 3 that the question is given. It closes
        // without an answer, so the four rounds leave only three letters.
        Step(button.empty() ? 3.3 : 0.1);
        EXPECT_FALSE(HasText("Rematch?"));
    }
    EXPECT_EQ(answers, "arc");
}

TEST(BattleConfigs, AreRefusedWhenAListFallsShortOrAPuzzleCannotStart) {
    const BattleConfig whole{.multipliers = {1, 2},
                             .baseScore = {100, 100},
                             .timeBonusScore = {25, 25},
                             .botCorrectAnsProb = {0.5F, 0.5F},
                             .botUsingHintProb = {0.1F, 0.1F},
                             .botUsingRetryProb = {0.2F, 0.2F},
                             .timeLimits = {20, 30},
                             .puzzles = {kMate, kMate}};
    EXPECT_TRUE(IsPlayable(whole) && HasBotChances(whole));
    // Each row spoils one thing in a copy of the whole config, and the flag says whether it can
    // still be played. The first row empties everything: all lists then have the same length, 0,
    // and a battle without puzzles is refused all the same. Short bot lists leave the battle
    // playable, as only a bot needs them.
    const std::tuple<const char*, std::function<void(BattleConfig&)>, bool> cuts[] = {
        {"puzzles", [](BattleConfig& c) { c = {}; }, false},
        {"multipliers", [](BattleConfig& c) { c.multipliers.pop_back(); }, false},
        {"base scores", [](BattleConfig& c) { c.baseScore.clear(); }, false},
        {"time bonuses", [](BattleConfig& c) { c.timeBonusScore.pop_back(); }, false},
        {"time limits", [](BattleConfig& c) { c.timeLimits.pop_back(); }, false},
        {"a puzzle of no mode", [](BattleConfig& c) { c.puzzles[0].strMode = "Mat;In1"; }, false},
        {"a puzzle of no moves", [](BattleConfig& c) { c.puzzles[1].intMoves = 0; }, false},
        {"a puzzle with no legal move", [](BattleConfig& c) { c.puzzles[1].legalMoves.clear(); }, false},
        {"a puzzle with black to move",
         [](BattleConfig& c) { c.puzzles[0].strStartFen = "6k1/5ppp/8/8/8/8/8/R5K1 b - - 0 1"; }, false},
        {"a puzzle of no position", [](BattleConfig& c) { c.puzzles[1].strStartFen = "w - -"; }, false},
        {"bot answers", [](BattleConfig& c) { c.botCorrectAnsProb.pop_back(); }, true},
        {"bot hints", [](BattleConfig& c) { c.botUsingHintProb.clear(); }, true},
        {"bot retries", [](BattleConfig& c) { c.botUsingRetryProb.pop_back(); }, true},
    };
    for (const auto& [list, cut, isPlayable] : cuts) {
        BattleConfig config = whole;
        cut(config);
        EXPECT_EQ(IsPlayable(config), isPlayable) << list;
        // Says something only for the bot rows: they are playable, so it is the bot chances that
        // have to be found wanting.
        EXPECT_FALSE(HasBotChances(config) && IsPlayable(config)) << list;
    }
}

}  // namespace
}  // namespace torvik
