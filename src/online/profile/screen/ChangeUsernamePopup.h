// The name editor. It asks the server about each name as it is typed, and offers OK only for a free one.
#pragma once

#include <string>

#include "engine/input/TextInput.h"

namespace torvik::GameNakama {

class ChangeUsernamePopup final : public Component {
public:
    struct View {
        Ref<TextInput> inputField;
        Ref<Button> okButton;
        Ref<Button> closeButton;
        Ref<Node> validImage;
        Ref<Node> invalidImage;
        Ref<Node> checkingLooper;
        Ref<Node> updatingLooper;
    };

    explicit ChangeUsernamePopup(View view) : view_(std::move(view)) {}

    // Runs once the name has been changed.
    void SetCompleteCallback(Action onComplete) { onComplete_ = std::move(onComplete); }

private:
    void OnCreated() override;
    void OnEnabled() override { view_.inputField->Focus(); }
    void OnStarted() override;
    void OnValueChanged(const std::string& typed);
    Task<> CheckAvailability(std::string name);
    Task<> ChangeName();
    void Close();
    // At most one of the three; OK goes with the valid mark.
    void ShowIndicator(const Ref<Node>& indicator) const;

    View view_;
    Action onComplete_;
    Routine check_;
};

}  // namespace torvik::GameNakama
