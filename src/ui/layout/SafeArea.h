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

}  // namespace torvik
