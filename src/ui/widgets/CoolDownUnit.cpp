/*
 * Follows one cooldown and passes its state to the user on the node. Enabling the unit or a start
 * event with its key leads to StartCoolDown, whose Tick reports the time left until
 * CoolDownHandler says the cooldown is over.
 */
#include "ui/widgets/CoolDownUnit.h"

#include "core/EventsModel.h"
#include "core/time/CoolDownHandler.h"
#include "core/time/Dates.h"
#include "core/util/GeneralExtensions.h"
#include "engine/input/Button.h"

namespace torvik::Norvale::Utils::CoolDownManagement {

void CoolDownUnit::OnCreated() {
    CoolDownHandler::onCoolDownStarted.Subscribe(this, &CoolDownUnit::OnCoolDownStart);
}

void CoolDownUnit::OnEnabled() {
    // Ticking stops while the unit is disabled, so the state is asked for afresh here.
    if (CoolDownHandler::CheckCoolDownEnd(coolDownData_)) return EndCoolDown();
    StartCoolDown();
}

void CoolDownUnit::OnCoolDownStart(const std::string& key) {
    if (key == coolDownData_.key) StartCoolDown();
}

void CoolDownUnit::StartCoolDown() {
    unit_.OnCoolDownStart();
    // Ends a Tick that is still running, or a restarted cooldown would have two of them reporting.
    StopRoutines();
    Run(Tick());
}

// The time left cannot end the loop: at a midnight reset it jumps back to a whole day.
Task<> CoolDownUnit::Tick() {
    while (!CoolDownHandler::CheckCoolDownEnd(coolDownData_)) {
        unit_.UpdateCoolDownTimer(CoolDownHandler::GetRemainingTime(coolDownData_));
        // The end is noticed at the next check, up to about a second late: with 2.5 s left, the
        // timer is updated at 0, 1 and 2 s, and the finish comes at 3 s.
        co_await Seconds(1);
    }
    EndCoolDown();
}

void CoolDownButton::OnCreated() {
    view_.button->onClick.Subscribe(this, &CoolDownButton::OnClick);
}

void CoolDownButton::UpdateCoolDownTimer(TimeSpan timeLeft) {
    view_.timerText->SetText(Dates::FormatCountdown(timeLeft));
}

void CoolDownButton::OnClick() const {
    // isActive_ starts false, so until the unit has reported a finish, a tap counts as one during
    // the cooldown.
    if (isActive_) return onClickListener.Raise();
    if (GeneralExtensions::ContainsData(view_.toasterMessage))
        EventsModel::SHOW_BOTTOM_TOASTER.Raise(view_.toasterMessage);
}

void CoolDownButton::SetActive(bool isActive) {
    isActive_ = isActive;
    view_.timerText->GetNode().SetActive(!isActive);
    view_.face->SetSprite(isActive ? view_.enabledSprite : view_.disabledSprite);
}

}  // namespace torvik::Norvale::Utils::CoolDownManagement
