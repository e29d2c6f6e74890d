// What happens when the game's configuration cannot be used: start-up stops, and the player is told which
// part is at fault and can try again.
#pragma once

#include <stdexcept>
#include <string>

namespace torvik {

// Unwinds the start-up chain once the player has been told.
struct BadConfigFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `subject` opens the popup's sentence.
void ReportBadConfig(const std::string& subject, const std::exception& cause);

}  // namespace torvik
