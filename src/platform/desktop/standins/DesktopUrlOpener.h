// Hands links to the user's browser or mail program. Only the game in a window uses it, so no test or script
// ever opens one.
#pragma once

#include <string>
#include <string_view>

#include "platform/device/Device.h"

namespace torvik::desktop {

// Only http, https, mailto and local .html pages, and nothing with blanks or control characters in it.
bool IsSafeToOpen(std::string_view url);

class DesktopUrlOpener final : public UrlOpener {
public:
    // True when the program that opens links on this system ended well.
    Future<bool> Open(const std::string& url) override;
};

}  // namespace torvik::desktop
