// Keeps the app link that the game was opened with, for the journey to act on once start-up is over.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace torvik {

class DeepLinkService final : public Component {
public:
    // A dynamic link, which has `dynamicLinkSuffix` in it, gives the app link it wraps. Any other link, and a
    // dynamic one that lacks its two "?", is kept as it is.
    static std::string Unwrap(const std::string& url, std::string_view dynamicLinkSuffix);

    const std::string& pendingDeepLink() const { return pendingDeepLink_; }
    void SetPendingDeepLink(std::string link) { pendingDeepLink_ = std::move(link); }
    void StoreDeepLink(const std::string& url);

private:
    void OnCreated() override;

    std::string pendingDeepLink_;
};

}  // namespace torvik
