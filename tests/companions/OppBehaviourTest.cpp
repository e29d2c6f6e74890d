/*
 * Runs the bot without a real match: the fixture raises the events that start and end a puzzle,
 * steps the engine's clock and records the bot's deeds as letters with their times. Odds and the
 * time limit are written into the journey's node, while the battle number comes from the saved
 * match count. Since the bot acts by chance, several tests play many puzzles and compare the set
 * of distinct courses.
 */
#include <gmock/gmock.h>

#include "app/Services.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/saving/ProgressSaver.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "match/journey/JourneyProgress.h"
#include "online/battle/PVPGameManager.h"
#include "scenes/battle/Bots.h"
#include "tests/harness/Recorders.h"

namespace torvik {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::MatchesRegex;

// The bot alone, with the test in the part of the match. What it does in a puzzle is written as letters: h
// for a hint, r for a retry, w for a right answer and l for a wrong one.
class Bot : public testing::Test {
protected:
    static constexpr float kTimeLimit = 20;
    // Enough for every branch of its chance to come up.
    static constexpr int kPuzzles = 60;

    Bot() {
        online.SetEnabled(false);
        scenes::AddBots(Scenes::Root());
        EventsModel::ALL_PREREQUISITES_READY.Raise();
        EventsModel::ON_OPP_USED_HINT.Subscribe(&online, [this] { Record('h'); });
        EventsModel::ON_OPP_USED_RETRY.Subscribe(&online, [this] { Record('r'); });
        EventsModel::OPPONENT_ANSWER.Subscribe(&online,
                                               [this](bool isCorrect) { Record(isCorrect ? 'w' : 'l'); });
        OndrixUtils::Journey().confRealPuzzles.resize(1);
        SetBattleKey("arrTimeLimits", "20");
    }

    static void SetBattle(int number) { DI::di().progressSaver->SetMatchCount(number - 1); }
    static void SetBattleKey(const char* key, const char* value) {
        OndrixUtils::Journey().confRealNextNode.SetItem(key, value);
    }
    static void SetOdds(const char* correct, const char* hint, const char* retry) {
        SetBattleKey("botCorrectAnsProb", correct);
        SetBattleKey("botUsingHintProb", hint);
        SetBattleKey("botUsingRetryProb", retry);
    }

    void StartPuzzle() {
        deeds.clear();
        times.clear();
        // Taken before the events are raised, because the bot may answer while they are being
        // raised, and that has to count as time 0.
        start_ = Time::Now();
        EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Raise(0, 0, false);
        EventsModel::BEGIN_OPP_SIMULATION.Raise();
    }

    // The different courses that many puzzles take.
    std::set<std::string> Courses() {
        std::set<std::string> courses;
        for (int puzzle = 0; puzzle < kPuzzles; ++puzzle) {
            StartPuzzle();
            engine.StepFor(kTimeLimit + 5);
            EXPECT_THAT(times, testing::Each(testing::Lt(kTimeLimit + 0.2F)));
            // A puzzle that the bot lets pass leaves no letters. Skipping it lets a test name the
            // exact set of courses.
            if (!deeds.empty()) courses.insert(deeds);
        }
        return courses;
    }

    // The order of these members matters: the log captures from before the engine starts, and
    // AddOnline needs the engine to be there already.
    harness::CapturedLog log;
    Engine engine;
    PVPGameManager& online = AddOnline();
    std::string deeds;
    std::vector<float> times;

private:
    static PVPGameManager& AddOnline() {
        ComposeServices();
        return Scenes::Root().AddChild().Add<PVPGameManager>();
    }
    void Record(char deed) {
        deeds += deed;
        times.push_back(static_cast<float>(Time::Now() - start_));
    }

    double start_ = 0;
};

TEST_F(Bot, FollowsTheOddsOfTheBattleWithinItsTime) {
    SetBattle(8);
    SetOdds("1", "1", "1");
    EXPECT_THAT(Courses(), ElementsAre("hw"));
    SetOdds("0", "0", "0");
    EXPECT_THAT(Courses(), ElementsAre("l"));
    SetOdds("0.5", "0", "1");
    // Each wrong answer may be retried and every new try has even odds, so courses such as lrw and
    // lrlrl come up, cut off where the time runs out.
    EXPECT_THAT(Courses(),
                testing::AllOf(testing::Contains("lrw"), testing::Each(MatchesRegex("(lr)*[lw]?"))));
}

TEST_F(Bot, TakesTheServersOddsInAServerBattleAndKeepsOutOfALiveOne) {
    SetOdds("0", "1", "1");
    // These odds contradict the script's: by the script the bot would take a hint and be wrong, by
    // the server it is right without one.
    online.battleConfig = {.botCorrectAnsProb = {1}, .botUsingHintProb = {0}, .timeLimits = {kTimeLimit}};
    online.OnPvbStart();
    EXPECT_THAT(Courses(), ElementsAre("w"));
    online.OnPvpStart();
    EXPECT_THAT(Courses(), testing::IsEmpty());
}

TEST_F(Bot, IsRightInTheEarlyBattlesOnlyWhileThePlayerLeads) {
    SetBattle(3);
    SetOdds("1", "0", "1");
    EXPECT_THAT(Courses(), testing::AllOf(testing::Contains("lrl"), testing::Each(MatchesRegex("[lr]+"))));
    OndrixUtils::Match().playerCorrectCount = 1;
    EXPECT_THAT(Courses(), ElementsAre("w"));
}

TEST_F(Bot, AnswersAtOnceAndNeverRetriesInTheBattleWithoutAClock) {
    SetOdds("1", "0", "1");
    EXPECT_THAT(Courses(), ElementsAre("l"));
    // The bot may let a puzzle pass, so puzzles are started until it answers. The engine is not
    // stepped in between, which makes the time exactly 0, and the log's count, which goes on from
    // the puzzles of Courses, bounds the loop.
    do StartPuzzle();
    while (deeds.empty() && log.Count("OnPuzzleStarted") < 2 * kPuzzles);
    EXPECT_THAT(times, ElementsAre(0));
}

TEST_F(Bot, PlaysAScriptUntilThePuzzleEnds) {
    DI::di().featureSwitchManager->SetModel({.enableNewOppBehaviour = true});
    // Each share is a wait after the step before: 5 seconds, then 10 more to 15, then 2 more to
    // 17. The puzzle ends at 16, so the retry must not come.
    OndrixUtils::Journey().confRealPuzzles[0].SetItem("oppResponseSeq", "0.25,h,0.5,l,0.1,r");
    StartPuzzle();
    engine.StepFor(16);
    EventsModel::PUZZLE_ENDED.Raise(true);
    engine.StepFor(10);
    EXPECT_EQ(deeds, "hl");
    EXPECT_THAT(times, ElementsAre(FloatNear(5, 0.05F), FloatNear(15, 0.05F)));
}

TEST_F(Bot, CatchesUpWithAQuickPlayerRetryingIfItWasWrong) {
    SetBattle(8);
    SetOdds("0", "0", "0");
    StartPuzzle();
    EventsModel::GAME_END_BEGIN_ON_PLAYER_WIN.Raise(kTimeLimit, kTimeLimit);
    engine.StepFor(3.1F);
    EXPECT_EQ(deeds, "w");

    // The second value raised decides: at 14 of the 20 seconds the bot retries and is right,
    // though both odds are 0, and at 10 it leaves its wrong answer.
    for (const auto& [share, expected] : {std::pair{0.7F, "lrw"}, std::pair{0.5F, "l"}}) {
        // A retry needs a wrong answer first, so puzzles are played until there is one; the clock
        // stops the loop after 1200 seconds.
        do {
            StartPuzzle();
            engine.StepFor(kTimeLimit);
        } while (deeds.empty() && Time::Now() < kPuzzles * kTimeLimit);
        EventsModel::GAME_END_BEGIN_ON_PLAYER_WIN.Raise(1, share * kTimeLimit);
        engine.StepFor(3.1F);
        EXPECT_EQ(deeds, expected);
    }
}

TEST_F(Bot, AnswersASecondAfterABeginner) {
    SetBattle(2);
    SetOdds("1", "0", "0");
    StartPuzzle();
    EventsModel::GAME_END_BEGIN_ON_PLAYER_WIN.Raise(kTimeLimit, kTimeLimit);
    engine.StepFor(1.05F);
    EXPECT_THAT(times, ElementsAre(FloatNear(1, 0.05F)));
}

}  // namespace
}  // namespace torvik
