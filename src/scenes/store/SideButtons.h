// The square buttons down the edge of the lobby, and the sheets that they open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/kit/Kit.h"

namespace torvik::scenes {

struct SideButton {
    // Show and hide this one.
    Node& slot;
    ButtonParts button;
    // Over the button's lower edge.
    GameText& caption;
};
// Its picture goes into the button's body.
SideButton AddSideButton(Node& column, std::string name, Tone tone, std::string caption = {});

// The lobby's ad: a button, or the countdown to the next ad. Answers with the caption of each.
std::vector<Ref<GameText>> AddLobbyAdButton(Node& column);

// A hidden, dimmed sheet over all of the lobby but the counter bar.
Node& AddLobbySheet(Node& root, std::string name);

// Keeps `shown` active exactly while the condition holds. `watcher` must be active itself.
void ShowWhile(Node& watcher, Node& shown, std::function<bool()> condition);

}  // namespace torvik::scenes
