// Keeps the counter bar away for as long as its node is shown.
#pragma once

#include "core/EventsModel.h"
#include "engine/scene/Component.h"

namespace torvik {

class HUDDisabler final : public Component {
    void OnEnabled() override { EventsModel::HIDE_HUD.Raise(); }
    // Again, because the load of its own scene has asked for the bar in between.
    void OnStarted() override { EventsModel::HIDE_HUD.Raise(); }
    void OnDisabled() override { EventsModel::SHOW_HUD.Raise(); }
};

}  // namespace torvik
