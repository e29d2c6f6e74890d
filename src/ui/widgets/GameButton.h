// A button together with its label. It makes no sound of its own: its owner plays the click.
#pragma once

#include <string>

#include "engine/input/Button.h"
#include "ui/widgets/GameText.h"

namespace torvik {
namespace UIUtils {

class GameButton final : public Component {
public:
    // Without a button it takes that of its own node. The label is optional.
    explicit GameButton(Ref<Button> uiButton = {}, Ref<GameText> buttonText = {})
        : uiButton_(std::move(uiButton)), buttonText_(std::move(buttonText)) {}

    Button& UIButton() const { return uiButton_ ? *uiButton_ : *GetNode().Get<Button>(); }

    void AddListener(Action listener) { UIButton().onClick.Subscribe(std::move(listener)); }
    void AddListener(auto* owner, auto function) { AddListener(Action(owner, std::move(function))); }
    // What the scene's builder bound stays.
    void RemoveAllListeners() { UIButton().onClick.Clear(); }

    std::string Text() const { return buttonText_ ? buttonText_->Text() : std::string(); }
    void SetText(const std::string& text) {
        if (buttonText_) buttonText_->SetText(text);
    }

    void SetInteractable(bool isInteractable) { UIButton().SetInteractable(isInteractable); }
    void SetSprite(Sprite sprite) { UIButton().Face()->SetSprite(std::move(sprite)); }

private:
    Ref<Button> uiButton_;
    Ref<GameText> buttonText_;
};

}  // namespace UIUtils

using UIUtils::GameButton;

}  // namespace torvik
