// Asks the player to update when the game is older than the feature switches allow.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace torvik {

class VersionChecker final : public Component {
public:
    enum class ComparisonResult {
        LatestIsGreater,
        VersionsAreEqual,
        CurrentIsGreater,
        InvalidVersionFormat,
        InvalidNumericComponent
    };

    // By major, minor and patch; anything after those is ignored.
    static ComparisonResult CompareVersions(std::string_view currentVersion, std::string_view latestVersion);

    void CheckVersion();
    // Opens the store page. The popup returns for as long as the game is too old.
    void AppUpdate();

private:
    void OnStarted() override;
};

}  // namespace torvik
