#include "online/ServerTrustWatch.h"

#include <fmt/format.h>

#include <filesystem>

#include "core/EventsModel.h"
#include "core/popups/PopupModels.h"
#include "platform/Platform.h"
#include "platform/services/ServerTrust.h"

namespace torvik {
namespace {

constexpr float kSecondsBetweenLooks = 0.5F;

// Thirty-two pairs of digits make too long a line: they go on four, of eight pairs each, every colon kept so
// that it reads as the server prints it.
std::string Broken(const std::string& fingerprint) {
    constexpr std::size_t kLine = 8 * 3;
    std::string lines;
    for (std::size_t at = 0; at < fingerprint.size(); at += kLine)
        lines += (at > 0 ? "\n" : "") + fingerprint.substr(at, kLine);
    return lines;
}

}  // namespace

// The file's name on a line of its own, so that a long folder does not break it.
std::string ExplainRefusal(const ServerTrust::Refusal& refusal) {
    const std::filesystem::path pins(refusal.pinsFile);
    return fmt::format(
        "The server at {}\nshows a new certificate,\nnot the one this game trusts,\nso nothing was sent to "
        "it.\n\n"
        "Its fingerprint is\n{}\n\nIf the server prints the same,\nits owner made a new one:\ndelete {} "
        "in\n{}\n"
        "and try again.\nIf not, do not play through it.",
        refusal.host, Broken(refusal.offered), pins.filename().string(), pins.parent_path().string());
}

Task<> ServerTrustWatch::Watch() {
    ServerTrust* const trust = Platform::Current().serverTrust ? &*Platform::Current().serverTrust : nullptr;
    if (!trust) co_return;
    for (;;) {
        co_await Seconds(kSecondsBetweenLooks);
        if (const auto refusal = trust->TakeRefusal()) {
            EventsModel::ShowPopup.Raise(PopupType::SERVER_CHANGED,
                                         PopupModels::MessagePopupOneButtonModel{
                                             "Server Changed", ExplainRefusal(*refusal), {}, "OK"});
            co_return;
        }
    }
}

}  // namespace torvik
