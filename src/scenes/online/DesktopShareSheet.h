// A desktop has no share sheet, so the game draws its own: it shows the invitation, puts it on the clipboard,
// and says how a friend opens it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "platform/device/ShareSheet.h"

namespace torvik::scenes {

class DesktopShareSheet final : public ShareSheet {
public:
    using Clipboard = std::function<void(const std::string&)>;

    // `serverHost` is empty when the game runs its own backend, which no friend can reach.
    DesktopShareSheet(std::string serverHost, Clipboard copy)
        : serverHost_(std::move(serverHost)), copy_(std::move(copy)) {}

    bool Open(const Request& request, Action onClosed) override;
    void Close() override;

private:
    std::string serverHost_;
    Clipboard copy_;
    Ref<Node> sheet_;
};

}  // namespace torvik::scenes
