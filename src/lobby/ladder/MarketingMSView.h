// The two countdowns to the date on which an arena unlocks. Both hide once it has passed.
#pragma once

#include <string>

#include "lobby/ladder/LadderItems.h"

namespace torvik {

struct CountdownLabel {
    Ref<GameText> unlockDateText;
    Ref<Node> unlockDateContainer;
};

// Serves an arena's item, and names a date that is far off.
class MarketingMSView final : public Component {
public:
    MarketingMSView(CountdownLabel label, bool isLastMarketingMS)
        : label_(std::move(label)), isLastMarketingMS_(isLastMarketingMS) {}

    void SetUnlockDateView(const std::string& date);
    void ShowUnlockDateForMarketing(const std::string& unlockDate);
    void Unlock();

private:
    void OnServerTimeUpdated() { ShowUnlockDateForMarketing(unlockDate_); }

    CountdownLabel label_;
    bool isLastMarketingMS_;
    std::string unlockDate_;
};

// An arena's item that counts down by itself, however far off the date is.
class MarketingMilestoneView final : public MilestoneUIItem {
public:
    MarketingMilestoneView(View view, CountdownLabel label)
        : MilestoneUIItem(std::move(view)), label_(std::move(label)) {}

    void SetView(int index, const MSViewData& data) override;
    void ShowUnlockDateForMarketing(const std::string& unlockDate);

private:
    CountdownLabel label_;
};

}  // namespace torvik
