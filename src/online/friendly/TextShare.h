// Shares the link to a friendly room. A share sheet gives no result, so a share counts as done when the
// player comes back to the game.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torvik {
namespace nativeShare {

class TextShare final : public Component {
public:
    static constexpr int kAnyApp = 0;
    static constexpr int kMessenger = 1;

    // Ignored while another share is pending.
    void ShareText(const std::string& roomId, const std::string& difficulty, int shareOption);
    static std::string GetMatchLink(const std::string& roomId, const std::string& difficulty);

private:
    void OnFocusChanged(bool hasFocus) override;
    // Or in whatever share sheet the platform has.
    void ShareTextInAndroid(const std::string& roomId, const std::string& difficulty, int shareOption);
    // A dismissed sheet completes too: the friendly popup waits for either.
    void Complete(const std::string& how);

    bool isProcessing_ = false;
};

}  // namespace nativeShare

using nativeShare::TextShare;

}  // namespace torvik
