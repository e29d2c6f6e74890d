// What the simulated opponent decides: whether, when and how it answers. Times are seconds. Chance is handed
// in as a function that draws uniformly from 0 to 1.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace torvik::AI {

using Chance = std::function<float()>;

// Between the two bounds, in either order.
float Between(float from, float to, const Chance& chance);

struct BotOdds {
    static constexpr float kEven = 0.5F;

    float correctAnsProb = kEven;
    float botUsingHintProb = kEven;
    float botUsingRetryProb = kEven;
};

// One go at a puzzle. Both times count from its start.
struct BotAttempt {
    std::optional<float> hintAt;
    float answerAt = 0;
    bool isCorrect = false;
};

// Nothing when the bot lets its time run out. `verdict`, if given, stands in for the draw of right or wrong.
std::optional<BotAttempt> PlanAttempt(float timeRemain, const BotOdds& odds, std::optional<bool> verdict,
                                      const Chance& chance);

// How long after a wrong answer the bot retries, if it does.
std::optional<float> PlanRetry(float timeBeyondRespond, const BotOdds& odds, const Chance& chance);

enum class BotAction { Hint, Retry, RightAnswer, WrongAnswer };

struct ScriptedStep {
    float delay = 0;
    BotAction action = BotAction::Hint;

    bool operator==(const ScriptedStep&) const = default;
};

// Takes the first pair off a script such as "0.25,h,0.5,w": a share of the time limit, and what happens then.
// Nothing when the script has ended or names an unknown action.
std::optional<ScriptedStep> TakeScriptedStep(std::string& script, float totalTime);

// The puzzle's own item of a comma list, or the first item if the list is too short.
float ValueForPuzzle(std::string_view list, int puzzleNumber, float fallback);

}  // namespace torvik::AI
