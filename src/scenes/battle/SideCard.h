// One side's card at the top of the battle: face, name, score, a mark for each puzzle, and the clock.
#pragma once

#include <array>

#include "match/battle/BattleView.h"
#include "match/widgets/IngameProfileManager.h"
#include "scenes/kit/Kit.h"

namespace torvik {
class Badge;
}

namespace torvik::scenes {

struct SideCard {
    Ref<Image> face;
    Ref<Label> name;
    Ref<Image> flag;
    Ref<Badge> badge;
    Ref<IngameProfileManager> marks;
    BattleView::Side side;
};

SideCard AddSideCard(Node& row, bool isPlayer);

// In the order of FeedbackTypes.
std::array<Sprite, 3> MarkSprites();

}  // namespace torvik::scenes
