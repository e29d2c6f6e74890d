// For what the game can do without: a card, an offer or an ad that the configuration files cannot describe.
#pragma once

#include <string>

#include "core/Logger.h"
#include "economy/config/KeyedMap.h"

namespace torvik {

// Runs `work`. If it meets broken configuration, that is logged under `subject` and the answer is false.
template <class Work>
bool IfConfigured(std::string_view subject, Work&& work) {
    try {
        work();
        return true;
    } catch (const BrokenConfiguration& error) {
        Logger::PrintError(std::string(subject) + " is not configured: " + error.what());
        return false;
    }
}

}  // namespace torvik
