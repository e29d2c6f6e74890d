/*
 * Shows a short message and takes it away again. The controller receives the event, has the view
 * play its show state and starts a timed routine that triggers hiding; when the animation helper
 * reports the end, the view switches its node off.
 */
#include "ui/toasts/Toaster.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "engine/effects/Animator.h"
#include "ui/effects/AnimationHelper.h"

namespace torvik {

void Toaster::OnCreated() {
    GetNode().Get<IAnimationHelper>()->ListenComplete({this, &Toaster::OnToasterComplete});
}

void Toaster::Show(const std::string& msg) {
    toasterText_->SetText(msg);
    // Played afresh, or the fading of the previous message would take this one with it.
    GetNode().SetActive(true).Get<Animator>()->Play(kShow);
}

void Toaster::Hide() {
    GetNode().Get<Animator>()->SetTrigger(kHide);
}

void ToasterController::OnCreated() {
    EventsModel::SHOW_BOTTOM_TOASTER.Subscribe(this, &ToasterController::ShowToaster);
}

void ToasterController::OnStarted() {
    DI::di().Register(Ref(this));
}

void ToasterController::ShowToaster(const std::string& msg) {
    if (isBusy_) return;
    toaster_->Show(msg);
    isBusy_ = true;
    Run(HideToaster());
}

Task<> ToasterController::HideToaster() {
    co_await Seconds(toasterDisplayTime_);
    toaster_->Hide();
    // Cleared when the fading starts, not when it ends. With a display time of 1, a message at 0.4
    // s is dropped, while one at 1.1 s is accepted and restarts the show animation.
    isBusy_ = false;
}

}  // namespace torvik
