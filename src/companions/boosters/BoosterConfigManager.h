// Holds the booster configuration, read as soon as the cloud files are there and again whenever they are
// fetched anew. Until then, and for a file that does not parse, it holds the defaults.
#pragma once

#include "companions/boosters/BoosterConfigModel.h"
#include "engine/scene/Component.h"

namespace torvik {

class BoosterConfigManager final : public Component {
public:
    BoosterConfigModel boosterConfigModel;

private:
    void OnCreated() override;
    void OnStarted() override;
    void MakeReady();
};

}  // namespace torvik
