/*
 * Plans the bot's answers, hints and retries as times in seconds, and reads its scripts and
 * per-puzzle lists. Nothing is remembered between calls: the draws come from the caller's
 * function, and a script is used up in the caller's own string.
 */
#include "companions/bot/BotRules.h"

#include <charconv>
#include <cmath>

#include "support/Text.h"

namespace torvik::AI {
namespace {

// A hint or a retry comes no sooner than this, and leaves at least that before what follows it.
constexpr float kEarliestBooster = 0.8F;
constexpr float kGapAfterBooster = 0.2F;
constexpr float kDefaultShare = 0.3F;

// The result is still in seconds, rounded to whole milliseconds: 1.2346 becomes 1.235.
float ToMilliseconds(float seconds) {
    return std::nearbyint(seconds * 1000) / 1000;
}

// The whole trimmed item must be one finite number, so "0.5x", "inf" or a blank item gives the
// fallback.
float ParseFloat(std::string_view item, float fallback) {
    item = text::Trim(item);
    const char* last = item.data() + item.size();
    float value = 0;
    const auto [end, error] = std::from_chars(item.data(), last, value);
    return error == std::errc() && end == last && std::isfinite(value) ? value : fallback;
}

// In the first, second or last third of the time, and once in twenty too late.
float DrawAnswerTime(float band, float budget, const Chance& chance) {
    // With a budget of 14, the bands give 1 to 4.67, 4.67 to 9.33 and 9.33 to 13 seconds, and the
    // last case gives 24, which PlanAttempt takes as no answer. With a budget under 3 the first
    // two bounds change places, which Between allows.
    if (band < 0.2F) return Between(1, budget / 3, chance);
    if (band < 0.55F) return Between(budget / 3, 2 * budget / 3, chance);
    if (band <= 0.95F) return Between(2 * budget / 3, budget - 1, chance);
    return budget + 10;
}

float DrawBoosterTime(float before, const Chance& chance) {
    const float latest = before - kGapAfterBooster;
    // An answer at 10 leaves 0.8 to 9.8 for the hint. One at 0.9 leaves no such room, so the hint
    // comes halfway, at 0.45.
    return ToMilliseconds(latest > kEarliestBooster ? Between(kEarliestBooster, latest, chance) : before / 2);
}

std::optional<BotAction> ActionOf(const std::string& letter) {
    if (letter == "h") return BotAction::Hint;
    if (letter == "r") return BotAction::Retry;
    if (letter == "w") return BotAction::RightAnswer;
    if (letter == "l") return BotAction::WrongAnswer;
    return std::nullopt;
}

}  // namespace

float Between(float from, float to, const Chance& chance) {
    return from + (to - from) * chance();
}

std::optional<BotAttempt> PlanAttempt(float timeRemain, const BotOdds& odds, std::optional<bool> verdict,
                                      const Chance& chance) {
    const float band = chance();
    BotAttempt attempt;
    attempt.isCorrect = verdict ? *verdict : chance() <= odds.correctAnsProb;
    attempt.answerAt = ToMilliseconds(DrawAnswerTime(band, timeRemain, chance));
    if (attempt.answerAt >= timeRemain) return std::nullopt;
    if (chance() <= odds.botUsingHintProb) attempt.hintAt = DrawBoosterTime(attempt.answerAt, chance);
    return attempt;
}

std::optional<float> PlanRetry(float timeBeyondRespond, const BotOdds& odds, const Chance& chance) {
    // The retry always comes before the remaining time is up, so there is some left for another
    // attempt.
    if (chance() > odds.botUsingRetryProb || timeBeyondRespond <= 1) return std::nullopt;
    return DrawBoosterTime(timeBeyondRespond, chance);
}

std::optional<ScriptedStep> TakeScriptedStep(std::string& script, float totalTime) {
    const auto items = text::Split(script, ',');
    if (items.size() < 2) return std::nullopt;
    // The 2 stands for the commas: "0.25,h,0.5,w" loses seven characters and leaves "0.5,w". The
    // last pair has no second comma, and erase stops at the end of the string. An unknown action
    // is removed as well.
    script.erase(0, items[0].size() + items[1].size() + 2);

    const auto action = ActionOf(text::ToLower(items[1]));
    if (!action) return std::nullopt;
    return ScriptedStep{ParseFloat(items[0], kDefaultShare) * totalTime, *action};
}

float ValueForPuzzle(std::string_view list, int puzzleNumber, float fallback) {
    const auto items = text::Split(list, ',');
    // A negative number becomes a huge index and so gets the first item too.
    const auto index = static_cast<std::size_t>(puzzleNumber);
    return ParseFloat(items[index < items.size() ? index : 0], fallback);
}

}  // namespace torvik::AI
