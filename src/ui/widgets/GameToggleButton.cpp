/*
 * Keeps the knob and background in step with the Toggle. A change of value comes in through
 * OnToggleValueChanged, which starts the slide and then tells the listeners.
 */
#include "ui/widgets/GameToggleButton.h"

#include "support/Log.h"

namespace torvik::UIUtils {

void GameToggleButton::OnCreated() {
    view_.toggleControl->onValueChanged.Subscribe(this, &GameToggleButton::OnToggleValueChanged);
}

void GameToggleButton::SetToggleState(bool isOn, bool snap) {
    view_.toggleControl->SetOn(isOn);
    if (snap) {
        // If SetOn changed the value, the handler may already have queued a slide. After the snap,
        // that slide ends where it begins.
        ShowValue(true);
    } else {
        Run(SlideAtEndOfFrame());
    }
}

void GameToggleButton::OnToggleValueChanged(bool isOn) {
    Log::Info(std::string("GameToggleButton :: OnToggleValueChanged ") + (isOn ? "True" : "False"));
    SetToggleState(isOn, false);
    onToggleValueChanged_.Raise(isOn);
}

Task<> GameToggleButton::SlideAtEndOfFrame() {
    co_await EndOfFrame();
    ShowValue(false);
}

void GameToggleButton::ShowValue(bool snap) {
    // Read from the control when drawing, so after several changes in one frame the knob goes to
    // the last value.
    const bool isOn = view_.toggleControl->IsOn();
    const Vec2 place = (isOn ? view_.onButtonPosition : view_.offButtonPosition)->LocalPosition();
    view_.toggleBgImage->SetSprite(isOn ? view_.onSprite : view_.offSprite);
    slide_.Kill();
    if (snap) {
        view_.buttonTransform->SetLocalPosition(place);
    } else {
        slide_ = tween::MoveLocal(*view_.buttonTransform, place, view_.animationTime);
    }
}

}  // namespace torvik::UIUtils
