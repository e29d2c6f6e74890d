// The popups of playing with others. Each fills `node`, its own node in the popup layer.
#pragma once

#include "ui/popups/Popup.h"

namespace torvik::scenes {

Popup& BuildFriendlyPopup(Node& node);
// What a friend needs when the game plays on its own backend.
Popup& BuildServerNeededPopup(Node& node);
Popup& BuildRematchRequestPopup(Node& node);
Popup& BuildRematchWaitPopup(Node& node);

}  // namespace torvik::scenes
