// Reads the offer file once the economy is in, holds it for the whole process, and announces it to the
// start-up chain.
#pragma once

#include "economy/config/IAPConfigModel.h"
#include "engine/scene/Component.h"

namespace torvik::Economy::IAPConfig {

class IAPConfigManager final : public Component {
public:
    bool isReady() const { return isReady_; }
    const IAPConfigModel& configModel() const { return configModel_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void MakeReady();

    IAPConfigModel configModel_;
    bool isReady_ = false;
};

}  // namespace torvik::Economy::IAPConfig
