// The milestone ladder's screen. It builds the ladder when it is first opened, keeps it in step with the
// progression system, and has it play the waiting rewards one after another.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "lobby/ladder/LadderData.h"

namespace torvik {

class MilestoneProgressionView;
class ProgressionSystem;

class MilestoneController final : public Component {
public:
    explicit MilestoneController(Ref<MilestoneProgressionView> view) : view_(std::move(view)) {}

    // While it animates, or a reward waits for its claim.
    bool isBusy() const;
    bool IsViewActive() const { return GetNode().IsActive(); }
    void Activate();
    void Deactivate();
    void Trigger();
    void SyncWithCurrentProgress();

private:
    void OnStarted() override { Trigger(); }
    void OnServerReady();
    static LadderFiles FetchMilestoneData();
    void GetProgress();
    void DisplayMilestones(std::vector<MSViewData> arenas);

    Ref<MilestoneProgressionView> view_;
    Ref<ProgressionSystem> progressionSystem_;
    // What the ladder first shows: the place of the last reward, and the trophies that were shown last.
    DataPair<int, int> progress_{1, 0};
    int currTrophy_ = 0;
    bool isInitialized_ = false;
};

}  // namespace torvik
