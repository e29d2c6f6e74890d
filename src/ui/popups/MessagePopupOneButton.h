// A message with one button, which closes the popup and then runs the caller's action.
#pragma once

#include "core/popups/PopupModels.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/GameButton.h"

namespace torvik {

class MessagePopupOneButton final : public Popup {
public:
    struct View {
        Ref<GameText> header;
        Ref<GameText> msg;
        Ref<GameButton> okButton;
    };

    explicit MessagePopupOneButton(View view) : view_(std::move(view)) {}

    void Configure(const std::any& config) override;
    void Show(Action onCloseListener) override;
    void Close() override;
    // A message often explains why the scene changed, so it stays until it has been read.
    bool OutlivesScene() const override { return true; }

private:
    void OnCreated() override;
    void OnOkButtonClick();

    View view_;
    PopupModels::MessagePopupOneButtonModel model_;
};

}  // namespace torvik
