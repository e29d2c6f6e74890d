// What the lobby's bar and the result screen's have in common: two badges with a bar between them, which
// first show the place the player saw last and then move to the present one.
#pragma once

#include "lobby/progression/widgets/Badge.h"
#include "lobby/progression/widgets/BadgeProgressbar.h"

namespace torvik {

class ProgressionSystem;

class ProgressWidget : public Component {
public:
    struct Bar {
        Ref<Badge> badge;
        Ref<Badge> nextBadge;
        Ref<BadgeProgressbar> progressBar;
    };

    bool isBusy() const { return flow_.IsRunning(); }
    // Plays the change that has not been shown yet, if there is one.
    void ProcessUpdate();

protected:
    explicit ProgressWidget(Bar bar) : bar_(std::move(bar)) {}

    static ProgressionSystem& Progression();
    const Bar& bar() const { return bar_; }

    // Draws the place as it was last shown.
    void SetInitialView();
    // `arenasGained` is negative for a demotion.
    virtual Task<> PlayChange(int arenasGained);
    virtual void SetBadges(int arena) = 0;

private:
    float Position(int subMilestones, float fraction) const;

    Bar bar_;
    Routine flow_;
};

}  // namespace torvik
