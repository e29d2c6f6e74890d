// Hands a finished battle over to the result screen. The rewards are saved at once, but stay off the counters
// until that screen has flown them there.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

struct MatchResultData;

class BattleGameManager final : public Component {
private:
    void OnStarted() override;
    void OnBattleEnd(const MatchResultData& result);
};

}  // namespace torvik
