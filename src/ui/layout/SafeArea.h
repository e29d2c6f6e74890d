// Keeping a panel clear of notches and rounded corners. Its bottom edge stays at the screen's.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class SafeAreaScaler : public Component {
public:
    void ApplySafeArea();

protected:
    // As shares of the screen.
    virtual Rect CalculateSafeArea() const;

private:
    void OnStarted() override { ApplySafeArea(); }
    void OnFrame() override;

    Vec2 appliedTo_;
};

// Ends below the counter bar.
class HUDSafeArea final : public SafeAreaScaler {
    void OnEnabled() override;
    Rect CalculateSafeArea() const override;

    Ref<Node> hudRect_;
};

}  // namespace torvik
