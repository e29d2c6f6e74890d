// Hands items to the layout of its node, which is a grid.
#pragma once

#include "ui/layout/IGridArranger.h"

namespace torvik {

class BasicGrid final : public IGridArranger {
public:
    void AddToGrid(const Items& items) override;
    // An item that was here before is only shown again, not listed.
    void AddToGrid(IArrangeable& item);
    // Hides the item with that id.
    void RemoveFromGrid(int index) override;
    void RefreshIndex() override;
    // A grid has no show, and never completes one.
    void Shuffle(Action /*onComplete*/) override {}
    void PauseArranging() override { SetPaused(true); }
    void ResumeArranging() override { SetPaused(false); }

private:
    void SetPaused(bool paused);

    Items itemRegistry_;
};

}  // namespace torvik
