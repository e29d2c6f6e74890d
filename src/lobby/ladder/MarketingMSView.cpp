#include "lobby/ladder/MarketingMSView.h"

#include "core/EventsModel.h"
#include "core/time/DateTimeUtils.h"
#include "core/util/GeneralExtensions.h"
#include "lobby/ladder/LadderData.h"

namespace torvik {

void MarketingMSView::SetUnlockDateView(const std::string& date) {
    if (!GeneralExtensions::ContainsData(date)) return;
    unlockDate_ = date;
    EventsModel::ON_SERVER_TIME_UPDATED.Resubscribe(this, &MarketingMSView::OnServerTimeUpdated);
    OnServerTimeUpdated();
}

void MarketingMSView::Unlock() {
    EventsModel::ON_SERVER_TIME_UPDATED.Unsubscribe(this, &MarketingMSView::OnServerTimeUpdated);
    countdown_.Stop();
    view_.unlockDateContainer->SetActive(false);
}

void MarketingMSView::OnServerTimeUpdated() {
    countdown_.Stop();
    countdown_ = Run(ShowUnlockDateForMarketing());
}

Task<> MarketingMSView::ShowUnlockDateForMarketing() {
    while (true) {
        const TimeSpan remaining = DateTimeUtils::CalculateRemainingTime(unlockDate_);
        const auto countdown = view_.namesDate
            ? CountdownOrDateFor(remaining, DateTimeUtils::ParseDate(unlockDate_), view_.isLastMarketingMS)
            : CountdownFor(remaining);
        view_.unlockDateContainer->SetActive(countdown.has_value());
        if (!countdown) co_return;
        view_.unlockDateText->SetText(countdown->text);
        co_await Seconds(countdown->refreshSeconds);
    }
}

}  // namespace torvik
