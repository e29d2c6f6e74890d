// How the rest of the game reaches the counter bar: its icons are where flying coins and trophies land.
#pragma once

#include "economy/hud/HUDView.h"

namespace torvik::Hud {

class HudManager final : public Component {
public:
    const Ref<HUDView>& view() const { return view_; }
    const Ref<Node>& coinPosition() const { return view_->coinHudPosition(); }
    const Ref<Node>& trophyPosition() const { return view_->trophyHudPosition(); }

private:
    void OnCreated() override;

    Ref<HUDView> view_;
};

}  // namespace torvik::Hud
