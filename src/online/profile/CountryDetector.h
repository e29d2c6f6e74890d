// Asks the geolocation service for the player's country, once a run, and writes it to the device and to the
// account.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torvik {
namespace ProfileUtils {

class CountryDetector final : public Component {
private:
    void OnStarted() override { Run(Detect()); }
    Task<> Detect();
    // Answers with what went wrong, or with nothing.
    std::string TakeReply(const std::string& body);
    void OnNakamaReady();

    std::string iso_;
};

}  // namespace ProfileUtils

using ProfileUtils::CountryDetector;

}  // namespace torvik
