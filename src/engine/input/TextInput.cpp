/*
 * Edits a text at its end and shows it in a label. The focus is not stored here: it is the
 * router's one keyboardOwner, so focusing one input takes the keyboard from another. Type and
 * Press both change the text through SetText, which applies the limit and raises the event.
 */
#include "engine/input/TextInput.h"

#include "engine/base/ProcessState.h"
#include "engine/base/Time.h"
#include "engine/input/InputRouter.h"
#include "support/Utf8.h"

namespace torvik {
namespace {

Ref<TextInput>& KeyboardOwner() {
    return ProcessState<InputRouter>().keyboardOwner;
}

std::string Printable(std::string_view text) {
    std::string printable;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = utf8::Next(text, at);
        if (character >= ' ' && character != 0x7F && character != 0xFFFD)
            printable += utf8::Encode(character);
    }
    return printable;
}

}  // namespace

void TextInput::SetText(std::string_view text) {
    // A copy of its own, because the argument may be a view of text_, and because a handler may
    // set the text again while this one is being raised.
    const std::string accepted(utf8::Prefix(text, limit_));
    if (std::exchange(text_, accepted) == accepted) return;
    view_.text->SetText(accepted);
    onValueChanged.Raise(accepted);
}

void TextInput::Focus() {
    KeyboardOwner() = this;
}

void TextInput::Unfocus() {
    if (IsFocused()) KeyboardOwner() = nullptr;
}

bool TextInput::IsFocused() const {
    return KeyboardOwner().Get() == this;
}

void TextInput::Type(std::string_view typed) {
    if (IsInteractable()) SetText(text_ + Printable(typed));
}

void TextInput::Press(Key key) {
    if (!IsInteractable()) return;
    if (key == Key::Backspace) {
        // Removes a whole character, however many bytes it takes.
        if (!text_.empty()) SetText(utf8::Prefix(text_, utf8::Length(text_) - 1));
        return;
    }
    // The keyboard is given up before onSubmit, so a handler can call Focus to keep it.
    Unfocus();
    if (key == Key::Enter) onSubmit.Raise(std::string(text_));
}

void TextInput::OnDisabled() {
    Button::OnDisabled();
    Unfocus();
}

void TextInput::OnFrame() {
    if (view_.placeholder) view_.placeholder->SetActive(text_.empty());
    if (view_.caret) view_.caret->SetOpacity(IsFocused() && std::fmod(Time::RealNow(), 1.0) < 0.6 ? 1 : 0);
}

}  // namespace torvik
