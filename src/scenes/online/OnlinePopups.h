// The popups of playing with others. Each fills `node`, its own node in the popup layer.
#pragma once

#include "ui/popups/Popup.h"

namespace torvik::scenes {

Popup& BuildFriendlyPopup(Node& node);
Popup& BuildRematchRequestPopup(Node& node);
Popup& BuildRematchWaitPopup(Node& node);

}  // namespace torvik::scenes
