#include "core/OfflineReason.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/Platform.h"

namespace torvik {
namespace {

std::optional<ServerTrust::Refusal> StandingRefusal() {
    const auto& trust = Platform::Current().serverTrust;
    return trust ? trust->StandingRefusal() : std::nullopt;
}

}  // namespace

bool IsServerRefused() {
    return StandingRefusal().has_value();
}

OfflineReason WhyOffline() {
    const auto refusal = StandingRefusal();
    return refusal ? WhyRefused(*refusal) : OfflineReason{};
}

// The file's name and its folder on lines of their own, so that a long folder does not break them.
OfflineReason WhyRefused(const ServerTrust::Refusal& refusal) {
    const std::filesystem::path pins(refusal.pinsFile);
    return {.header = "Server Changed",
            .message = fmt::format(
                "The server at {}\nshows a certificate this game\ndoes not trust.\n\nIf its owner "
                "made a new one,\ndelete {} in\n{}\nand try again.",
                refusal.host, pins.filename().string(), pins.parent_path().string())};
}

}  // namespace torvik
