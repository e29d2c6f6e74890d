/*
 * Turns a room into an invitation text and hands it to the platform's share sheet, one share at a
 * time. ShareText drops a request while isProcessing_ is set. Otherwise the flag goes up and the
 * share ends in Complete, reached from the sheet's callback, from regained focus or at once when
 * no sheet opens.
 */
#include "online/friendly/TextShare.h"

#include <fmt/format.h>

#include "core/EnvManager.h"
#include "core/device/ShareHandler.h"
#include "platform/Settings.h"
#include "platform/device/ShareSheet.h"
#include "platform/services/ServerTrust.h"
#include "support/Log.h"

namespace torvik::nativeShare {

std::string TextShare::GetMatchLink(const std::string& roomId, const std::string& difficulty) {
    const Settings& settings = *Platform::Current().settings;
    const Settings::Invitations& links = settings.invitations;
    const bool isProd = EnvManager::isEnvProd();
    // So that the friend's game trusts the same server that this one does.
    const std::string fingerprint =
        Platform::Current().serverTrust ? Platform::Current().serverTrust->Fingerprint() : "";
    // The application id fills both apn and ibi. Room r1 at EASY gives "?link=", the app link,
    // then "?roomid~r1$l~EASY"; a fingerprint ab adds "$fp~ab" before "&apn=", so it travels
    // inside the link value.
    return fmt::format("Get game from this link: {0}/?link={1}?roomid~{2}$l~{3}{6}&apn={4}&ibi={4}&ofl={5}",
                       isProd ? links.prodDynamicLinkBase : links.stagingDynamicLinkBase, links.appLink,
                       roomId, difficulty, isProd ? links.prodApplicationId : links.stagingApplicationId,
                       settings.links.website, fingerprint.empty() ? "" : "$fp~" + fingerprint);
}

void TextShare::ShareText(const std::string& roomId, const std::string& difficulty, int shareOption) {
    if (!isProcessing_) ShareTextInAndroid(roomId, difficulty, shareOption);
}

void TextShare::ShareTextInAndroid(const std::string& roomId, const std::string& difficulty,
                                   int shareOption) {
    // Raised before Open, because Complete does nothing while the flag is down.
    isProcessing_ = true;
    const ShareSheet::Request request{.title = "Share your high score",
                                      .subject = "Zandrel - join my puzzle duel",
                                      .text = GetMatchLink(roomId, difficulty),
                                      .prefersMessenger = shareOption == kMessenger};
    if (Platform::Current().shareSheet->Open(request, {this, [this] { Complete("sheet closed"); }})) return;
    Log::Info(request.text);
    Complete("no share sheet");
}

void TextShare::OnFocusChanged(bool hasFocus) {
    if (hasFocus) Complete("focus regained");
}

void TextShare::Complete(const std::string& how) {
    // Tests and clears in one step: the callback and the focus change may both arrive, and only
    // the first reports the share. Focus regained with no share pending ends here too.
    if (!std::exchange(isProcessing_, false)) return;
    Platform::Current().shareSheet->Close();
    ShareHandler::OnShareCompleted(how);
}

}  // namespace torvik::nativeShare
