// The widgets that show arena progress, for the lobby, the result screen and the screens of a battle.
#pragma once

#include <vector>

#include "lobby/ladder/MilestoneController.h"
#include "lobby/progression/widgets/MiniProgressionView.h"
#include "lobby/progression/widgets/ProgressionViewController.h"
#include "scenes/kit/Theme.h"

namespace torvik::scenes {

// An arena's number on a small tile: bare, and as a Badge.
GameText& AddBadgeTile(Node& parent, float size, Tone tone);
Badge& AddArenaBadge(Node& parent, float size = 104, Tone tone = Tone::Blue);

// The bar alone, and between two badges. The row is 110 high and as wide as its column.
BadgeProgressbar& AddBadgeProgressbar(Node& parent);
ProgressWidget::Bar AddProgressRow(Node& parent);

// For the result screen: 110 high, and it keeps its room while it is hidden.
MiniProgressionView& AddMiniProgression(Node& parent);

struct ProgressArea {
    // A column about 800 high: the arena's picture, its name and the bar. A tap on it opens the ladder.
    Node& node;
    ProgressionViewController& progressionView;
    MilestoneController& milestoneSystem;
};
// The ladder is added to `sceneRoot`, and covers all of it but the counter bar while it is open.
ProgressArea AddProgressArea(Node& parent, Node& sceneRoot, std::vector<Ref<Node>> itemsToHide = {});

}  // namespace torvik::scenes
