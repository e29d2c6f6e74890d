/*
 * Runs a coroutine that rewrites a countdown label until its wording function returns nothing, and
 * then hides the label. Each start first stops the component's running routines, so two countdowns
 * never write to one label. MarketingMSView also restarts on server time updates until it is
 * unlocked.
 */
#include "lobby/ladder/MarketingMSView.h"

#include "core/EventsModel.h"
#include "core/time/DateTimeUtils.h"
#include "core/util/GeneralExtensions.h"

namespace torvik {
namespace {

using Wording = std::function<std::optional<UnlockCountdown>(TimeSpan remaining)>;

// Takes its arguments by value, because the coroutine goes on after the call that started it has
// returned.
Task<> CountDown(CountdownLabel label, std::string date, Wording wording) {
    while (const auto countdown = wording(DateTimeUtils::CalculateRemainingTime(date))) {
        label.unlockDateContainer->SetActive(true);
        label.unlockDateText->SetText(countdown->text);
        co_await Seconds(countdown->refreshSeconds);
    }
    label.unlockDateContainer->SetActive(false);
}

}  // namespace

void MarketingMSView::SetUnlockDateView(const std::string& date) {
    if (!GeneralExtensions::ContainsData(date)) return;
    // Kept because a server time update brings no date and restarts the countdown from this one.
    unlockDate_ = date;
    EventsModel::ON_SERVER_TIME_UPDATED.Resubscribe(this, &MarketingMSView::OnServerTimeUpdated);
    ShowUnlockDateForMarketing(date);
}

void MarketingMSView::ShowUnlockDateForMarketing(const std::string& unlockDate) {
    StopRoutines();
    Run(CountDown(label_, unlockDate,
                  [this, date = DateTimeUtils::ParseDate(unlockDate)](TimeSpan remaining) {
                      return CountdownOrDateFor(remaining, date, isLastMarketingMS_);
                  }));
}

void MarketingMSView::Unlock() {
    // Without this, a later time update would start the countdown again and could bring the label
    // back.
    EventsModel::ON_SERVER_TIME_UPDATED.Unsubscribe(this, &MarketingMSView::OnServerTimeUpdated);
    StopRoutines();
    label_.unlockDateContainer->SetActive(false);
}

void MarketingMilestoneView::SetView(int index, const MSViewData& data) {
    MilestoneUIItem::SetView(index, data);
    if (GeneralExtensions::ContainsData(data.unlockDate)) ShowUnlockDateForMarketing(data.unlockDate);
}

void MarketingMilestoneView::ShowUnlockDateForMarketing(const std::string& unlockDate) {
    StopRoutines();
    Run(CountDown(label_, unlockDate, CountdownFor));
}

}  // namespace torvik
