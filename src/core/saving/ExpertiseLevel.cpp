/*
 * Turns an expertise level into its name and back.
 */
#include "core/saving/ExpertiseLevel.h"

#include <array>

#include "support/Text.h"

namespace torvik {

std::string_view NameOf(ExpertiseLevel level) {
    // Indexed by the enum's value, so the order must match its declaration; at() throws for a
    // value past the last name.
    constexpr std::array kNames{"EASY", "MEDIUM", "HARD", "NOT_DETERMINED"};
    return kNames.at(static_cast<std::size_t>(level));
}

ExpertiseLevel ParseExpertiseLevel(std::string_view name) {
    for (const auto level : {ExpertiseLevel::EASY, ExpertiseLevel::MEDIUM, ExpertiseLevel::HARD}) {
        if (text::ToLower(name) == text::ToLower(NameOf(level))) return level;
    }
    return ExpertiseLevel::NOT_DETERMINED;
}

}  // namespace torvik
