// The countdown on an arena that unlocks on a date. It hides once the date has passed.
#pragma once

#include <string>

#include "ui/widgets/GameText.h"

namespace torvik {

class MarketingMSView final : public Component {
public:
    struct View {
        Ref<GameText> unlockDateText;
        Ref<Node> unlockDateContainer;
        bool isLastMarketingMS = false;
        // Whether a date that is far off is named rather than counted down to.
        bool namesDate = true;
    };
    explicit MarketingMSView(View view) : view_(std::move(view)) {}

    void SetUnlockDateView(const std::string& date);
    void Unlock();

private:
    void OnServerTimeUpdated();
    Task<> ShowUnlockDateForMarketing();

    View view_;
    std::string unlockDate_;
    Routine countdown_;
};

}  // namespace torvik
