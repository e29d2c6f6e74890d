// Keeping a panel clear of notches, rounded corners and the counter bar.
#pragma once

#include "ui/layout/SafeArea.h"

namespace torvik {

// Ends below the counter bar.
class HUDSafeArea final : public SafeAreaScaler {
    void OnEnabled() override;
    Rect CalculateSafeArea() const override;

    Ref<Node> hudRect_;
};

}  // namespace torvik
