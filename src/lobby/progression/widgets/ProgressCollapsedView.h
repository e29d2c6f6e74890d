// The lobby's bar of progress towards the next arena. The progress area activates it anew on every change
// that the ladder does not show.
#pragma once

#include "lobby/progression/widgets/ProgressWidget.h"

namespace torvik {

class ProgressCollapsedView final : public ProgressWidget {
public:
    explicit ProgressCollapsedView(Bar bar) : ProgressWidget(std::move(bar)) {}

    void Activate();
    void Deactivate() { GetNode().SetActive(false); }

private:
    void OnCreated() override { SetInitialView(); }
    Task<> PlayDemotion() override;
    void SetBadges(int arena) override;
};

}  // namespace torvik
