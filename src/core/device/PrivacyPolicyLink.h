// Makes the button on its node open the privacy policy.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class PrivacyPolicyLink final : public Component {
private:
    void OnStarted() override;
};

}  // namespace torvik
