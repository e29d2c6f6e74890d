// Shows the lobby's tutorial overlays until the player has a few battles behind them.
#pragma once

#include <vector>

#include "lobby/tutorial/FTUEFunction.h"

namespace torvik {

class LobbyFTUEHelper final : public Component {
public:
    explicit LobbyFTUEHelper(std::vector<Ref<FTUE_EnableHelper>> ftues, int showFtueMatchCount = 2)
        : ftues_(std::move(ftues)), showFtueMatchCount_(showFtueMatchCount) {}

    void Trigger() { Run(ToggleOverlays()); }

private:
    Task<> ToggleOverlays() const;

    std::vector<Ref<FTUE_EnableHelper>> ftues_;
    int showFtueMatchCount_;
};

}  // namespace torvik
