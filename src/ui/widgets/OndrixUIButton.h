// Makes the Button of its node play the click sound.
#pragma once

#include "core/sound/Sounds.h"
#include "engine/input/Button.h"

namespace torvik {

class OndrixUIButton final : public Component {
    void OnStarted() override {
        GetNode().Get<Button>()->onClickInScene.Subscribe(this, &OndrixUtils::PlayDefaultButtonClickSound);
    }
};

}  // namespace torvik
