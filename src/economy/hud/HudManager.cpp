/*
 * Fetches the view before registering, so whoever finds the manager finds its icons.
 */
#include "economy/hud/HudManager.h"

#include "core/DI.h"

namespace torvik::Hud {

void HudManager::OnCreated() {
    view_ = GetNode().Get<HUDView>();
    DI::di().SetHudManager(this);
}

}  // namespace torvik::Hud
