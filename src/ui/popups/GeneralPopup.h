// A message with any number of buttons. A press does not close it: the button's action does, when it should.
#pragma once

#include <functional>
#include <vector>

#include "core/popups/PopupModels.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/SimpleButton.h"

namespace torvik {

class GeneralPopup final : public Popup {
public:
    struct View {
        Ref<GameText> header;
        Ref<Node> headerContainer;
        Ref<GameText> msg;
        // Adds the button for that place in the list.
        std::function<Ref<SimpleButton>(std::size_t index)> makeButton;
    };

    explicit GeneralPopup(View view) : view_(std::move(view)) {}

    void Configure(const std::any& config) override;
    void Show(Action onCloseListener) override;
    void Close() override;
    bool OutlivesScene() const override;

private:
    void SetupButtons();
    void ClearButtons();

    View view_;
    std::vector<PopupModels::GeneralPopup::ButtonConfig> buttonConfigs_;
    std::vector<Ref<SimpleButton>> buttonPool_;
};

}  // namespace torvik
