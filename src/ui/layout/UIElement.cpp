/*
 * Show and Hide each kill the tween in progress before starting their own, so that two never pull
 * at one node.
 */
#include "ui/layout/UIElement.h"

#include "core/EnvManager.h"
#include "engine/input/Input.h"

namespace torvik {

void FadeDisableEnable::Hide() {
    fade_.Kill();
    fade_ = tween::Fade(GetNode(), 0, fadeDuration);
    if (disableOnHide) fade_.OnComplete({this, [this] { GetNode().SetActive(false); }});
}

void FadeDisableEnable::Show() {
    // A fade-out left running would switch the node off after it had been shown.
    fade_.Kill();
    fade_ = tween::Fade(GetNode().SetActive(true), 1, fadeDuration);
}

void SlidingUIElement::Hide() {
    move_.Kill();
    // The sibling's position is read at each call, so the slide goes to where it lies by then.
    move_ = tween::MoveLocal(GetNode(), hidePosition_->LocalPosition(), moveSpeed_);
}

void SlidingUIElement::Show() {
    move_.Kill();
    move_ = tween::MoveOffset(GetNode(), showOffset_, moveSpeed_);
}

// Keys for trying the slide out.
void SlidingUIElement::OnFrame() {
    if (EnvManager::isEnvProd()) return;
    if (Input::WasTyped('h')) Hide();
    if (Input::WasTyped('s')) Show();
}

}  // namespace torvik
