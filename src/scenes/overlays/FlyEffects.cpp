/*
 * Sets up the layer in which coins and trophies fly across the screen. Each stream has its own
 * full-size node and component, and VFXManager is given all three with the number of pieces per
 * flight. The layer ignores the pointer, so taps reach what lies beneath.
 */
#include "economy/hud/VFXManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlays/Overlays.h"
#include "ui/effects/ObjectFlyVFX.h"

namespace torvik::scenes {
namespace {

ObjectFlyVFX& AddStream(Node& parent, const Sprite& sprite) {
    // The sprite is copied into the lambda, which is called for flyers long after this function
    // has returned.
    return parent.AddChild("stream").Fill().Add<ObjectFlyVFX>(ObjectFlyVFX::Settings{
        .flyAnimationPrefab = [sprite](Node& flyer) { flyer.SetSize(84, 84).Add<Image>(sprite); },
        .duration = 0.55F,
        .spawnToFlyInterval = 0.05F,
        .maxSourceOffset = 36,
    });
}

}  // namespace

Node& AddFlyEffects(Node& parent) {
    Node& effects = parent.AddChild("FlyEffects").Fill().SetSortingOrder(layer::kEffects).IgnorePointer();
    effects.Add<VFXManager>(VFXManager::View{
        .coinFlyVFX = AddStream(effects, icon::kCoin),
        .coinFlyVFX2 = AddStream(effects, icon::kCoin),
        .trophyFlyVFX = AddStream(effects, icon::kTrophy),
        .coinFlyCount = 10,
        .trophyFlyCount = 6,
    });
    return effects;
}

}  // namespace torvik::scenes
