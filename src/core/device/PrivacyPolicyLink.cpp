#include "core/device/PrivacyPolicyLink.h"

#include "engine/input/Button.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "support/Log.h"

namespace torvik {

void PrivacyPolicyLink::OnStarted() {
    GetNode().Get<Button>()->onClick.Subscribe(this, [] {
        Log::Info("Showing Privacy Policy - nMouseUpAsButton");
        Platform::Current().urlOpener->Open(Platform::Current().settings->links.privacyPolicy);
    });
}

}  // namespace torvik
