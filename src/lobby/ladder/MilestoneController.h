// The milestone ladder's screen. It builds the ladder when it is first opened, keeps it in step with the
// progression system, and has it play the waiting rewards one after another.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class MilestoneProgressionView;

class MilestoneController final : public Component {
public:
    explicit MilestoneController(Ref<MilestoneProgressionView> view) : view_(std::move(view)) {}

    // While it animates, or a reward waits for its claim.
    bool isBusy() const;
    bool IsViewActive() const { return GetNode().IsActive(); }
    void Activate();
    void Deactivate();

private:
    void OnServerReady();
    void SyncWithCurrentProgress();

    Ref<MilestoneProgressionView> view_;
    bool isInitialized_ = false;
};

}  // namespace torvik
