// The journey's message popup: it types a message and offers one button. Whoever opens its scene sets
// OndrixUtils::popupConfig first.
#pragma once

#include <string>

#include "engine/draw/Label.h"
#include "ui/widgets/GameButton.h"

namespace torvik {

struct PopupConfig {
    std::string msg;
    std::string button1Text;
    Action button1Callback;
};

namespace OndrixUtils {
PopupConfig& popupConfig();
}

namespace Ondrix {

class PopupManager final : public Component {
public:
    struct View {
        Ref<Label> tmpNPCDialog;
        // It has an OndrixButtonManager on its node.
        Ref<GameButton> button1;
    };

    explicit PopupManager(View view) : view_(std::move(view)) {}

private:
    void OnStarted() override;
    void Initialize();
    Task<> WaitAndAddListener();
    void OnButton1Clicked() const;

    View view_;
};

}  // namespace Ondrix

using Ondrix::PopupManager;

}  // namespace torvik
