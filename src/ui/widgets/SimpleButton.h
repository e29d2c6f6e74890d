// A labelled button that plays the click and then tells its listeners. It works the Button of its node.
#pragma once

#include <string>

#include "core/sound/Sounds.h"
#include "engine/input/Button.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class SimpleButton final : public Component {
public:
    explicit SimpleButton(Ref<GameText> buttonText) : buttonText_(std::move(buttonText)) {}

    // An equal listener is held once.
    void SetListener(Action listener) { onClickListener_.Resubscribe(std::move(listener)); }
    void SetText(const std::string& label) { buttonText_->SetText(label); }

private:
    void OnCreated() override { GetNode().Get<Button>()->onClick.Subscribe(this, &SimpleButton::OnClick); }

    void OnClick() {
        OndrixUtils::PlayDefaultButtonClickSound();
        onClickListener_.Raise();
    }

    Ref<GameText> buttonText_;
    Event<> onClickListener_;
};

}  // namespace torvik
