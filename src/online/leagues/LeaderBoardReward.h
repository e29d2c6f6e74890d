// Claims the prize of a finished league week, on every visit to the lobby and when a week ends while the
// lobby is open. The server pays each prize once.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class LeaderBoardReward final : public Component {
public:
    // The blocker covers the lobby while a claim runs.
    explicit LeaderBoardReward(Ref<Node> touchBlocker) : touchBlocker_(std::move(touchBlocker)) {}

    void Trigger() { Run(WatchClaim()); }
    bool isBusy() const { return touchBlocker_->IsActive(); }

private:
    Task<> WatchClaim();
    Task<> ClaimAtEachWeeksEnd();
    void isBusyFalse() const { touchBlocker_->SetActive(false); }
    static int OpenClaim();
    static Task<> Init();
    static Task<> Claim();
    static void ShowRewardView(int coins);
    static void OnUserAcceptedReward();

    Ref<Node> touchBlocker_;
    Routine weekEnd_;
};

}  // namespace torvik
