// The panel that moves the server's clock, for trying out dated content.
#pragma once

#include "engine/input/TextInput.h"
#include "ui/widgets/GameButton.h"

namespace torvik {

class TimeCheatHelper final : public Component {
public:
    struct View {
        Ref<TextInput> monthInputField;
        Ref<TextInput> dayInputField;
        Ref<TextInput> hourInputField;
        Ref<TextInput> minuteInputField;
        Ref<GameButton> cheatButton;
        Ref<GameButton> closeButton;
        Ref<GameText> timeDisplayText;
    };

    explicit TimeCheatHelper(View view) : view_(std::move(view)) {}

    // Static because it needs only the shared time provider; the typed values and the panel stay
    // as they are.
    static void ResetTimeCheat();

private:
    void OnStarted() override;
    void ShowServerTime() const;
    void ProcessCheat() const;
    // Only deactivates the node, so the panel keeps its listeners and can be shown again.
    void Close() const { GetNode().SetActive(false); }

    View view_;
};

}  // namespace torvik
