/*
 * Tries to open the policy page when the button is clicked, and raises a popup with a readable
 * address if the opener reports failure.
 */
#include "core/device/PrivacyPolicyLink.h"

#include <filesystem>

#include "core/EventsModel.h"
#include "core/popups/PopupModels.h"
#include "engine/input/Button.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "support/Log.h"
#include "support/Url.h"

namespace torvik {

std::string PrivacyPolicyLink::Readable(const std::string& url) {
    constexpr std::string_view kFile = "file://";
    if (!url.starts_with(kFile)) return url;
    const std::filesystem::path page(PercentDecode(std::string_view(url).substr(kFile.size())));
    return page.parent_path().string() + "/\n" + page.filename().string();
}

void PrivacyPolicyLink::OnStarted() {
    GetNode().Get<Button>()->onClick.Subscribe(this, [this] {
        Log::Info("Showing Privacy Policy - nMouseUpAsButton");
        // Clicks are ignored while an earlier attempt is still running, so one failure cannot
        // bring up several popups.
        if (!opening_.IsRunning()) opening_ = Run(Open());
    });
}

Task<> PrivacyPolicyLink::Open() {
    const std::string url = Platform::Current().settings->links.privacyPolicy;
    if (co_await Platform::Current().urlOpener->Open(url)) co_return;
    EventsModel::ShowPopup.Raise(
        PopupType::MESSAGE_ONE_BUTTON,
        PopupModels::MessagePopupOneButtonModel{.header = "Privacy Policy",
                                                .msg = "Open this page in a browser:\n\n" + Readable(url),
                                                .okButtonText = "OK"});
}

}  // namespace torvik
