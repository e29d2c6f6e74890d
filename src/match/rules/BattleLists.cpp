/*
 * Turns the comma-separated lists of a battle node into checked text lists, and those into numbers
 * for one puzzle. ParseMatchDataAndValidateIfSane tests presence, then lengths, then time limits,
 * and hands the lists on as text; TermsOfPuzzle later picks one index and converts it. Scores and
 * multipliers are therefore first parsed when a puzzle's terms are read, and a bad one throws
 * there.
 */
#include "match/rules/BattleLists.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/MatchWideState.h"
#include "match/journey/script/JourneyKeys.h"
#include "match/journey/script/PropertyCollection.h"
#include "support/Text.h"

namespace torvik {
namespace {

// Each of these holds one item for the whole battle or one per puzzle. The list of puzzles is not
// among them, because its length is the measure for the others.
constexpr std::string_view kPerPuzzleKeys[] = {JourneyKeys::arrScoreMultipliers, JourneyKeys::arrTimeLimits,
                                               JourneyKeys::arrBaseScore, JourneyKeys::timeBonusScore};

template <class Number>
Number ReadNumber(std::string_view text) {
    // The whole trimmed text has to be used up: "12a" stops at the "a" and throws, and so does an
    // empty text. from_chars also reads "inf" and "nan" as floats, which is why finiteness is
    // tested.
    const std::string_view digits = text::Trim(text);
    const char* end = digits.data() + digits.size();
    Number number{};
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    }
    return number;
}

const std::string& GetCurrPuzzleDataFromArr(const std::vector<std::string>& list, std::size_t index) {
    // With one item, index 3 falls back to item 0. An empty list has no item 0, so at() throws.
    return list.at(index < list.size() ? index : 0);
}

}  // namespace

OndrixUtils::TorvikMatchModel ParseMatchDataAndValidateIfSane(const PropertyCollection& battle) {
    for (const std::string_view key : kPerPuzzleKeys) {
        if (!battle.Contains(key) || !battle.Contains(JourneyKeys::arrQuestionSymLinks)) {
            throw std::runtime_error(fmt::format("IsDataSane :: NULL {}", key));
        }
    }
    // With three puzzles, a list of one or three items passes and a list of two throws.
    const std::size_t puzzles = battle.List(JourneyKeys::arrQuestionSymLinks).size();
    for (const std::string_view key : kPerPuzzleKeys) {
        if (const std::size_t length = battle.List(key).size(); length != 1 && length != puzzles) {
            throw std::runtime_error(
                fmt::format("IsDataSane :: {} :: Invalid length={} : expected={}", key, length, puzzles));
        }
    }
    for (const std::string& limit : battle.List(JourneyKeys::arrTimeLimits)) {
        // A limit of 0.5 throws and 1 passes. The number is dropped again, since the model carries
        // the text.
        if (ReadNumber<float>(limit) < 1) {
            throw std::runtime_error("IsDataSane :: Some timeLimits less than 1 sec" + limit);
        }
    }
    return {.arrQuestionSymLinks = battle.List(JourneyKeys::arrQuestionSymLinks),
            .arrScoreMultipliers = battle.List(JourneyKeys::arrScoreMultipliers),
            .arrTimeLimits = battle.List(JourneyKeys::arrTimeLimits),
            .arrBaseScore = battle.List(JourneyKeys::arrBaseScore),
            .timeBonusScore = battle.List(JourneyKeys::timeBonusScore)};
}

PuzzleTerms TermsOfPuzzle(const OndrixUtils::TorvikMatchModel& lists, int puzzleIndex) {
    const auto number = [puzzleIndex](const std::vector<std::string>& list) {
        return ReadNumber<float>(GetCurrPuzzleDataFromArr(list, puzzleIndex));
    };
    return {.stakes = {number(lists.arrBaseScore), number(lists.arrScoreMultipliers),
                       number(lists.timeBonusScore)},
            .multiplierText = GetCurrPuzzleDataFromArr(lists.arrScoreMultipliers, puzzleIndex),
            .timeLimit = number(lists.arrTimeLimits)};
}

int ReadWholeNumber(std::string_view text) {
    return ReadNumber<int>(text);
}

}  // namespace torvik
