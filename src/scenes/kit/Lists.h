// What the lobby's tabs with a list have in common.
#pragma once

#include <string>

#include "scenes/kit/Kit.h"

namespace torvik::scenes {

// A column between the counter bar and the tab bar.
Node& AddTabPage(Node& panel);

// An arrow at the foot of the list while there is more below.
void AddScrollArrow(ScrollView& scroll);

// A picture and a line of text, centred, for a list with nothing in it.
Node& AddEmptyNotice(Node& parent, Sprite picture, std::string text);

}  // namespace torvik::scenes
