// The popups that any feature can open: a message with buttons, a message with one, and "no connection".
#pragma once

#include "ui/popups/Popup.h"

namespace torvik::scenes {

Popup& BuildGeneralPopup(Node& node);
Popup& BuildMessagePopup(Node& node);
Popup& BuildOfflinePopup(Node& node);
Popup& BuildCannotStartPopup(Node& node);
Popup& BuildServerChangedPopup(Node& node);
Popup& BuildBattleUnfinishedPopup(Node& node);

}  // namespace torvik::scenes
