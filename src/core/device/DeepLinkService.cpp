/*
 * Keeps one pending link, taken either from the launch or from a later activation; a newer link
 * replaces the older one.
 */
#include "core/device/DeepLinkService.h"

#include "core/DI.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "support/Log.h"
#include "support/Text.h"

namespace torvik {

std::string DeepLinkService::Unwrap(const std::string& url, std::string_view dynamicLinkSuffix) {
    // The empty suffix needs its own test, because an empty string is found in every link and each
    // would then be treated as dynamic.
    if (dynamicLinkSuffix.empty() || url.find(dynamicLinkSuffix) == std::string::npos) return url;
    Log::Info("Detected dynamic link instead of deep link " + url);
    // "host?A?B&C" is cut at the first "&" and split into "host", "A" and "B", which gives "A?B".
    // If the "&" comes before the second "?", there are fewer than three pieces and the link is
    // kept whole.
    const auto pieces = text::Split(url.substr(0, url.find('&')), '?');
    if (pieces.size() < 3) return url;
    std::string link = pieces[1] + "?" + pieces[2];
    Log::Info("Deeplink trimmed version from dynamic link" + link);
    return link;
}

void DeepLinkService::OnCreated() {
    DI::di().SetDeepLinkService(this);
    AppLinks& links = *Platform::Current().appLinks;
    links.onActivated.Subscribe(this, &DeepLinkService::StoreDeepLink);
    // A link that started the game is held in launchUrl, so it is picked up here as well as
    // through the subscription.
    if (!links.launchUrl.empty()) StoreDeepLink(links.launchUrl);
}

void DeepLinkService::StoreDeepLink(const std::string& url) {
    pendingDeepLink_ = Unwrap(url, Platform::Current().settings->invitations.dynamicLinkSuffix);
    Log::Info("DeepLinkService :: OpenDeepLink :: " + pendingDeepLink_);
}

}  // namespace torvik
