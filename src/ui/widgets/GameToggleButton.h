// An on/off switch whose knob slides between two markers.
#pragma once

#include "engine/input/Button.h"
#include "engine/tween/Tween.h"

namespace torvik {
namespace UIUtils {

class GameToggleButton final : public Component {
public:
    struct View {
        Ref<Toggle> toggleControl;
        Ref<Image> toggleBgImage;
        Sprite onSprite;
        Sprite offSprite;
        // The markers are siblings of the knob.
        Ref<Node> onButtonPosition;
        Ref<Node> offButtonPosition;
        Ref<Node> buttonTransform;
        float animationTime = 0.5F;
    };

    explicit GameToggleButton(View view) : view_(std::move(view)) {}

    // A change of value reaches the listeners, as a tap does.
    void SetToggleState(bool isOn, bool snap);
    void ListenToggle(Callback<bool> listener) { onToggleValueChanged_.Subscribe(std::move(listener)); }
    void RemoveAllListeners() { onToggleValueChanged_.Clear(); }

private:
    void OnCreated() override;
    void OnToggleValueChanged(bool isOn);
    Task<> SlideAtEndOfFrame();
    void ShowValue(bool snap);

    View view_;
    Event<bool> onToggleValueChanged_;
    Tween slide_;
};

}  // namespace UIUtils

using UIUtils::GameToggleButton;

}  // namespace torvik
