// The result screen's bar: it plays the battle's change of trophies, and hands out the reward of a milestone
// reached by it.
#pragma once

#include "lobby/progression/widgets/ProgressWidget.h"

namespace torvik {

class MiniProgressionView final : public ProgressWidget {
public:
    MiniProgressionView(Bar bar, Ref<Node> container)
        : ProgressWidget(std::move(bar)), container_(std::move(container)) {}

    // Shows the progress as it was before the battle; ProcessUpdate then plays the change.
    void Activate();
    void Deactivate() { container_->SetActive(false); }

private:
    Task<> PlayChange(int arenasGained) override;
    Task<> PlayDemotion() override;
    Task<> Unlock(int arenasGained);
    void OnDestroyed() override;
    void SetBadges(int arena) override;
    void SetCurrentBadge(int arena);

    Ref<Node> container_;
    bool isClaiming_ = false;
};

}  // namespace torvik
