// One line of editable text. A tap gives it the keyboard, until Enter, Escape or a press elsewhere.
#pragma once

#include <string>

#include "engine/draw/Label.h"
#include "engine/input/Button.h"
#include "engine/input/Input.h"

namespace torvik {

class TextInput final : public Button {
public:
    struct View {
        Ref<Label> text;
        // Shown while the text is empty.
        Ref<Node> placeholder;
        // Blinks while it has the keyboard.
        Ref<Node> caret;
    };

    explicit TextInput(View view, std::size_t characterLimit = 64)
        : view_(std::move(view)), limit_(characterLimit) {}

    const std::string& Text() const { return text_; }
    // Raises onValueChanged, as typing does, if the text changes.
    void SetText(std::string_view text);
    void SetCharacterLimit(std::size_t limit) { limit_ = limit; }

    void Focus();
    void Unfocus();
    bool IsFocused() const;

    void Type(std::string_view typed);
    void Press(Key key);

    Event<const std::string&> onValueChanged;
    // On Enter.
    Event<const std::string&> onSubmit;

private:
    void OnClicked() override { Focus(); }
    void OnDisabled() override;
    void OnFrame() override;

    View view_;
    std::size_t limit_;
    std::string text_;
};

}  // namespace torvik
