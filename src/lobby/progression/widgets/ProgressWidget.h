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
    // The steps of a change. On a change of arena the bar runs out at one end and comes in at the other.
    Task<> LeaveArena(float edge);
    Tween FillToCurrent();
    void ShowCurrentTrophies();

    // `arenasGained` is negative for a demotion.
    virtual Task<> PlayChange(int arenasGained);
    virtual Task<> PlayPromotion();
    virtual Task<> PlayDemotion() = 0;
    virtual void SetBadges(int arena) = 0;

private:
    Bar bar_;
    Routine flow_;
};

}  // namespace torvik
