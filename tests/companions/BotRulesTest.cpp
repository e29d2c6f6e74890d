/*
 * Hands the bot's planning functions a fixed list of chance draws, so that each plan can be worked
 * out by hand. The order of a list is the order in which the function under test draws. The
 * scripted steps and the per-puzzle lists at the end involve no chance.
 */
#include "companions/bot/BotRules.h"

#include <gmock/gmock.h>

namespace torvik::AI {
namespace {

// Gives these draws in order, and throws for one more.
Chance Draws(std::vector<float> draws) {
    return [draws, next = std::size_t{0}]() mutable { return draws.at(next++); };
}

constexpr float kYes = 0;
constexpr float kNo = 0.9F;

TEST(BotRules, TheFirstDrawPicksTheThirdOfTheTimeInWhichTheBotAnswers) {
    struct Case {
        float budget, band, within, answerAt;
    };
    // The thirds are trimmed to leave a second free at both ends: 12 seconds give 1 to 4, 4 to 8
    // and 8 to 11, and the third draw picks the place within. Of 2 seconds the last third starts
    // at 1.333 but has its end pulled back to 1, and halfway lies 1.167.
    for (const Case& c : {Case{12, 0.19F, 0, 1}, Case{12, 0.19F, 1, 4}, Case{12, 0.2F, 0.5F, 6},
                          Case{12, 0.55F, 0, 8}, Case{12, 0.95F, 1, 11}, Case{2, 0.9F, 0.5F, 1.167F}}) {
        const auto attempt = PlanAttempt(c.budget, {}, {}, Draws({c.band, kYes, c.within, kNo}));
        ASSERT_TRUE(attempt) << c.band;
        EXPECT_FLOAT_EQ(attempt->answerAt, c.answerAt);
        EXPECT_TRUE(attempt->isCorrect);
        EXPECT_FALSE(attempt->hintAt);
    }
    EXPECT_FALSE(PlanAttempt(14, {}, {}, Draws({0.96F, kYes})));
    EXPECT_FALSE(PlanAttempt(1, {}, {}, Draws({0.1F, kYes, 0})));
}

TEST(BotRules, AHintComesBeforeTheAnswerWithoutDelayingIt) {
    const auto slow = PlanAttempt(12, {}, {}, Draws({0.3F, kNo, 0.5F, kYes, 1})).value();
    EXPECT_FLOAT_EQ(slow.hintAt.value(), 5.8F);
    EXPECT_FLOAT_EQ(slow.answerAt, 6);
    EXPECT_FALSE(slow.isCorrect);

    // The third argument already settles that the answer is right, so the list holds no draw for
    // it.
    const auto quick = PlanAttempt(2.7F, {}, true, Draws({0.3F, 0, kYes})).value();
    EXPECT_FLOAT_EQ(quick.hintAt.value(), 0.45F);
    EXPECT_TRUE(quick.isCorrect);
}

TEST(BotRules, ARetryNeedsMoreThanASecond) {
    EXPECT_EQ(PlanRetry(5, {}, Draws({kYes, 0})), 0.8F);
    EXPECT_EQ(PlanRetry(5, {}, Draws({kNo})), std::nullopt);
    EXPECT_EQ(PlanRetry(1, {}, Draws({kYes})), std::nullopt);
}

TEST(BotRules, AScriptIsPlayedInPairsUntilOneCannotBeRead) {
    using enum BotAction;
    // A pair is a share of the 20 seconds and a letter: 0.25,h is a hint after 5. An unreadable
    // share becomes 6 seconds, but an unknown letter ends the script, so the 0.2,w behind 0.5,x is
    // never reached.
    const std::vector<std::pair<std::string, std::vector<ScriptedStep>>> cases{
        {"0.25,h,0.5,W", {{5, Hint}, {10, RightAnswer}}},
        {"0.5,l,0.25,r,0.1", {{10, WrongAnswer}, {5, Retry}}},
        {"abc,w", {{6, RightAnswer}}},
        {"0.5,x,0.2,w", {}},
        {"0.5, w", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        std::string script = text;
        std::vector<ScriptedStep> steps;
        while (const auto step = TakeScriptedStep(script, 20)) steps.push_back(*step);
        EXPECT_EQ(steps, expected) << text;
    }
}

TEST(BotRules, AListGivesThePuzzlesItemOrItsFirstOrTheFallback) {
    EXPECT_EQ(ValueForPuzzle("10, 20,30", 1, 14), 20);
    EXPECT_EQ(ValueForPuzzle("10,20", 2, 14), 10);
    for (const char* unreadable : {"", "10,,30", "10,2x", "10,nan"})
        EXPECT_EQ(ValueForPuzzle(unreadable, 1, 14), 14);
}

}  // namespace
}  // namespace torvik::AI
