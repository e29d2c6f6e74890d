/*
 * Drives the countdown of an offer and keeps its panel and lobby button in step. TimerViewUpdater
 * redraws from the expiry time at each refresh, so a slow or hidden timer does not drift. PackView
 * passes discount and expiry to both faces, and a click on the lobby button opens the panel.
 */
#include "economy/offers/PackViews.h"

#include "core/DI.h"
#include "core/sound/Sounds.h"
#include "core/time/DateTimeProvider.h"
#include "economy/offers/OfferRules.h"
#include "engine/base/Time.h"

namespace torvik::Economy::Purchasing {

void TimerViewUpdater::Activate(UtcTime expireTime) {
    expireTime_ = expireTime;
    isTimerRunning_ = true;
    Refresh();
    GetNode().SetActive(true);
}

void TimerViewUpdater::Deactivate() {
    isTimerRunning_ = false;
    GetNode().SetActive(false);
}

void TimerViewUpdater::OnEnabled() {
    // The text may have gone stale while the node was disabled.
    if (isTimerRunning_) Refresh();
}

void TimerViewUpdater::OnFrame() {
    // Frame time adds up until refreshRate_ seconds have gone by; Refresh sets it back to zero.
    if (!isTimerRunning_ || (timeSinceLastUpdate_ += Time::RealDelta()) < refreshRate_) return;
    if (Refresh() > TimeSpan{}) return;
    isTimerRunning_ = false;
    // The flag is cleared and the listener taken out before the call, so a listener that starts a
    // new countdown or registers another does not have it undone.
    std::exchange(onTimerFinished_, {})();
}

TimeSpan TimerViewUpdater::Refresh() {
    timeSinceLastUpdate_ = 0;
    const TimeSpan left = expireTime_ - DI::di().dateTimeProvider->GetCurrentTime();
    timerText_->SetText(OfferRules::Countdown(left));
    return left;
}

void PackView::SetPack(const BaseCombinedEconomyModel& reward, const std::string& price) const {
    SetRewardData(reward);
    view_.skuView->SetPrice(price);
}

void PackView::AddClickListener(const Action& onBuy) const {
    view_.button->onClick.Resubscribe(onBuy);
    view_.skuView->AddListener(onBuy);
}

void PackView::SetDiscount(const std::string& label) const {
    view_.skuView->SetOfferLabelText(label);
    view_.packButton->SetOfferLabelText(label);
    view_.packButton->EnableOfferLabels();
}

void PackView::SetTimeRemaining(UtcTime expireTime) const {
    view_.timerView->Activate(expireTime);
    // The lobby button has a timer of its own, which needs the same expiry.
    view_.packButton->SetRemainingTime(expireTime);
}

void PackView::Activate() const {
    OndrixUtils::PlayPopupOpenSound();
    GetNode().SetActive(true);
}

void PackView::ActivatePackButton() {
    view_.packButton->GetNode().SetActive(true);
    view_.packButton->AddListener({this, &PackView::OnPackButtonClick});
}

}  // namespace torvik::Economy::Purchasing
