// How strong the player said they are, on their first run.
#pragma once

#include <string_view>

namespace torvik {

enum class ExpertiseLevel { EASY, MEDIUM, HARD, NOT_DETERMINED };

std::string_view NameOf(ExpertiseLevel level);
// Ignores case. Any other text is NOT_DETERMINED.
ExpertiseLevel ParseExpertiseLevel(std::string_view name);

}  // namespace torvik
