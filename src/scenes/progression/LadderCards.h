// What the trophy road is made of. Every rung is equally high, so that the ticks beside them line up.
#pragma once

#include "lobby/ladder/LadderItems.h"

namespace torvik::scenes {

inline constexpr float kRungHeight = 350;

// These go on top of their column. The first arena's card asks for no trophies.
MilestoneUIItem& AddArenaRung(Node& rungs, const MSViewData& data);
MilestoneUIItem& AddStartRung(Node& rungs, const MSViewData& data);
SubMilestoneView& AddMilestoneRung(Node& rungs, const MSChildViewData& data);

TickObject& AddTick(Node& ticks);

}  // namespace torvik::scenes
