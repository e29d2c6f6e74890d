// Flies coins and trophies from where they were won to the counter bar. In a scene without that bar nothing
// flies, and a flight completes at once. Flights end with their scene.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torvik {

class ObjectFlyVFX;

class VFXManager final : public Component {
public:
    struct View {
        Ref<ObjectFlyVFX> coinFlyVFX;
        Ref<ObjectFlyVFX> coinFlyVFX2;
        Ref<ObjectFlyVFX> trophyFlyVFX;
        int coinFlyCount = 0;
        int trophyFlyCount = 0;
    };

    explicit VFXManager(View view) : view_(std::move(view)) {}

    // `onComplete` runs after the last landing. The second stream can fly beside the first.
    void ShowCoinFlyToHUD(const Node& origin, Action onComplete = {});
    void ShowCoinFlyToHUD2(const Node& origin, Action onComplete = {});
    // No completion callback: nothing waits for the trophies to land.
    void ShowTrophyFlyToHUD(const Node& origin);

    // Between any two nodes.
    void ShowCoinFlyVFX(const Node& origin, const Node& destination);
    void ShowCoinFlyVFX2(const Node& origin, const Node& destination);

    void StopAllAnimations();

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnSceneLoaded(const std::string& scene);

    View view_;
};

}  // namespace torvik
