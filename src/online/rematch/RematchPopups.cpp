/*
 * Runs the countdown shared by both rematch popups. ShowCountingFrom starts the routine, Recount
 * restarts it with a new figure, and Close and JustHide both stop it and deactivate the node. When
 * the time runs out, OnTimeUp closes the request popup, while the waiting one first runs its
 * model's action. Configure must come before Show, which takes its time from the model.
 */
#include "online/rematch/RematchPopups.h"

#include <fmt/format.h>

#include <cmath>

#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPEventsModel.h"
#include "support/Log.h"

namespace torvik {
namespace {

// Until the server names its own figure, the wait is taken to be this much shorter.
constexpr float kUnconfirmedMarginSeconds = 3;

}  // namespace

void CountdownPopup::ShowCountingFrom(float time, Action onCloseListener) {
    Popup::Show(std::move(onCloseListener));
    GetNode().SetActive(true);
    // A countdown left from an earlier showing would write to the same text. If INIT is not
    // processed, the text stays blank and OnTimeUp is not reached by counting.
    timerRoutine_.Stop();
    timerText_->SetText("");
    if (PVPBattleDataManager::instance()->isInitProcessed()) timerRoutine_ = Run(StartTimer(time));
}

void CountdownPopup::Recount(float time) {
    // A figure that arrives while the popup is hidden must not start a countdown, whose end would
    // run OnTimeUp.
    if (!IsCounting()) return;
    timerRoutine_.Stop();
    timerRoutine_ = Run(StartTimer(time));
}

Task<> CountdownPopup::StartTimer(float time) {
    // From 2.5 it shows 2, 1 and 0, and ends after three waits; from zero or less it ends at once.
    for (float remaining = time; remaining > 0; remaining -= 1) {
        timerText_->SetText(fmt::format("{}", std::floor(remaining)));
        co_await Seconds(1);
    }
    OnTimeUp();
}

void CountdownPopup::Close() {
    Popup::Close();
    Hide();
}

void CountdownPopup::JustHide() {
    Popup::JustHide();
    Hide();
}

void CountdownPopup::Hide() {
    timerRoutine_.Stop();
    GetNode().SetActive(false);
}

void RematchRequestPopup::OnCreated() {
    view_.acceptButton->onClick.Subscribe(this, &RematchRequestPopup::OnAcceptButtonClick);
    view_.rejectButton->onClick.Subscribe(this, &RematchRequestPopup::OnRejectButtonClick);
    view_.closeButton->onClick.Subscribe(this, &RematchRequestPopup::OnCloseButtonClick);
}

void RematchRequestPopup::Configure(const std::any& config) {
    model_ = std::any_cast<PopupModels::RematchRequestModel>(config);
}

void RematchRequestPopup::Show(Action onCloseListener) {
    ShowCountingFrom(model_.remainTime, std::move(onCloseListener));
}

void RematchRequestPopup::Answer(Action answer) {
    // The popup is gone before the answer runs, so the answer may show another. It holds its own
    // copy of the action, whatever becomes of model_ meanwhile.
    Close();
    answer();
}

void RematchRequestSentAndWaitPopup::OnCreated() {
    PVPEventsModel::ON_REMATCH_REQUEST_ACK_RECEIVED.Subscribe(
        this, &RematchRequestSentAndWaitPopup::OnRematchRequestAckReceived);
}

void RematchRequestSentAndWaitPopup::Configure(const std::any& config) {
    model_ = std::any_cast<PopupModels::RematchRequestSentAndWaitModel>(config);
    // A figure confirmed for an earlier request must not be used for this one.
    confirmedTime_.reset();
}

void RematchRequestSentAndWaitPopup::Show(Action onCloseListener) {
    // With a remainTime of 10 it counts from 7, or from 9 if the server has already said 9.
    ShowCountingFrom(confirmedTime_.value_or(model_.remainTime - kUnconfirmedMarginSeconds),
                     std::move(onCloseListener));
}

void RematchRequestSentAndWaitPopup::OnRematchRequestAckReceived(const RelayRematchRequest& msg) {
    Log::Info(
        fmt::format("RematchRequestSentAndWaitPopup :: acknowledged :: remainTime = {} :: counting = {}",
                    msg.remainTime, IsCounting()));
    // Kept for a Show still to come; if the popup is already counting, Recount applies the figure
    // now.
    confirmedTime_ = msg.remainTime;
    Recount(msg.remainTime);
}

void RematchRequestSentAndWaitPopup::OnTimeUp() {
    Log::Info("RematchRequestSentAndWaitPopup :: StartTimer :: closing the popup.");
    model_.onTimeEndAction();
    Close();
}

}  // namespace torvik
