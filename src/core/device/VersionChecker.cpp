/*
 * Compares the running version with minAppVersion once the feature switches are ready, and raises
 * the update popup only if the game is older. The popup's button calls AppUpdate, which runs the
 * check again, so the player meets the popup once more on coming back. A version that cannot be
 * read is logged and does not hold the player up.
 */
#include "core/device/VersionChecker.h"

#include <array>
#include <charconv>
#include <optional>

#include "core/EventsModel.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/popups/PopupModels.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "support/Log.h"
#include "support/Text.h"

namespace torvik {
namespace {

using Version = std::array<int, 3>;

// By ComparisonResult.
constexpr std::array kVerdicts{"Latest version is greater.", "Versions are the same.",
                               "Current version is greater.", "Invalid version format.",
                               "Invalid numeric component in version."};

std::vector<std::string> PartsOf(std::string_view version) {
    // Whatever follows the first "-" is dropped, so "1.4.2-beta" gives "1", "4" and "2". Without a
    // "-" the whole text is split.
    return text::Split(version.substr(0, version.find('-')), '.');
}

// Needs at least three parts, which CompareVersions checks before it calls this.
std::optional<Version> ReadNumbers(const std::vector<std::string>& parts) {
    Version version{};
    for (std::size_t i = 0; i < version.size(); ++i) {
        const std::string_view part = text::Trim(parts[i]);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), version[i]);
        // The second test refuses a part that only begins with a number, such as "2b". Empty parts
        // and numbers too large for an int are refused by the first.
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    }
    return version;
}

}  // namespace

VersionChecker::ComparisonResult VersionChecker::CompareVersions(std::string_view currentVersion,
                                                                 std::string_view latestVersion) {
    const auto currentParts = PartsOf(currentVersion);
    const auto latestParts = PartsOf(latestVersion);
    // One version that is too short is enough to fail, and this result comes before any complaint
    // about the numbers.
    if (std::min(currentParts.size(), latestParts.size()) < Version().size())
        return ComparisonResult::InvalidVersionFormat;
    const auto current = ReadNumbers(currentParts);
    const auto latest = ReadNumbers(latestParts);
    if (!current || !latest) return ComparisonResult::InvalidNumericComponent;
    // The arrays compare number by number from the left, so 1.10.0 is greater than 1.9.9, which a
    // comparison of the texts would get wrong.
    if (*current == *latest) return ComparisonResult::VersionsAreEqual;
    return *latest > *current ? ComparisonResult::LatestIsGreater : ComparisonResult::CurrentIsGreater;
}

void VersionChecker::OnStarted() {
    EventsModel::ALL_PREREQUISITES_READY.Subscribe(this, &VersionChecker::CheckVersion);
}

void VersionChecker::CheckVersion() {
    const std::string& current = Platform::Current().device->appVersion;
    const std::string& latest = FeatureSwitches().minAppVersion;
    const ComparisonResult result = CompareVersions(current, latest);
    Log::Info(kVerdicts.at(static_cast<std::size_t>(result)));
    Log::Info("Current version: " + current + ", latest version: " + latest);
    // Both invalid results leave here too, so a badly written minAppVersion shows no popup.
    if (result != ComparisonResult::LatestIsGreater) return;
    EventsModel::ShowPopup.Raise(
        PopupType::MESSAGE_ONE_BUTTON,
        PopupModels::MessagePopupOneButtonModel{.header = " New Update Available!",
                                                .msg = "Update the game to access exciting new features!",
                                                .okButtonClick = {this, &VersionChecker::AppUpdate},
                                                .okButtonText = "UPDATE NOW"});
}

void VersionChecker::AppUpdate() {
    Platform::Current().urlOpener->Open(Platform::Current().settings->links.storePage);
    CheckVersion();
}

}  // namespace torvik
