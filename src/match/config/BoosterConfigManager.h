// Holds the booster configuration, read as soon as the cloud files are there and again whenever they are
// fetched anew. Until then it holds the defaults. A file that does not parse stops start-up.
#pragma once

#include "engine/scene/Component.h"
#include "match/config/BoosterConfigModel.h"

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
