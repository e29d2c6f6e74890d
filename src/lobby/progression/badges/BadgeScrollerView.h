// The badge ladder's screen: the current badge between its neighbours, over a bar. It plays a new badge and
// its rewards once, when it opens.
#pragma once

#include "lobby/progression/widgets/Badge.h"
#include "lobby/progression/widgets/BadgeProgressbar.h"

namespace torvik {

class BadgeSystem;

class BadgeScrollerView final : public Component {
public:
    struct View {
        Ref<Badge> lBadge;
        Ref<Badge> mBadge;
        Ref<Badge> rBadge;
        Ref<BadgeProgressbar> progressbar;
    };
    explicit BadgeScrollerView(View view) : view_(std::move(view)) {}

private:
    void OnStarted() override;
    Task<> ProcessPendingUpdates();
    Task<> RewardFlow();
    void SetBadges(int index);

    View view_;
    Ref<BadgeSystem> badgeSystem_;
};

}  // namespace torvik
