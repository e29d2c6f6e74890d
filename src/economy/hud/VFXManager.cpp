/*
 * Runs three flight effects, two for coins and one for trophies. Each flight gets world positions
 * read when it starts, with the bar's icon looked up through DI at that moment. The flights to the
 * bar and those between two nodes share the same effects, and a newly loaded active scene stops
 * them all.
 */
#include "economy/hud/VFXManager.h"

#include "core/DI.h"
#include "core/EnvManager.h"
#include "economy/hud/HudManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "ui/effects/ObjectFlyVFX.h"

namespace torvik {
namespace {

// Both coin streams to the bar come through here. Without a bar the callback runs before this
// returns, so a caller waiting on it still goes on.
void FlyCoinsToHud(ObjectFlyVFX& effect, const Node& origin, Action onComplete) {
    if (const auto hud = DI::di().hudManager) {
        effect.StartFlying(origin.WorldPosition(), hud->coinPosition()->WorldPosition(),
                           std::move(onComplete));
    } else {
        onComplete();
    }
}

}  // namespace

void VFXManager::OnStarted() {
    DI::di().SetVFXManager(this);
    view_.coinFlyVFX->Setup(view_.coinFlyCount);
    view_.coinFlyVFX2->Setup(view_.coinFlyCount);
    view_.trophyFlyVFX->Setup(view_.trophyFlyCount);
    Scenes::Loaded().Subscribe(this, &VFXManager::OnSceneLoaded);
}

// Keys for trying the effects out.
void VFXManager::OnFrame() {
    // In production the keys do nothing; elsewhere a flight starts from this manager's own node.
    if (EnvManager::isEnvProd()) return;
    if (Input::WasTyped('t')) ShowTrophyFlyToHUD(GetNode());
    if (Input::WasTyped('c')) ShowCoinFlyToHUD(GetNode());
}

void VFXManager::OnSceneLoaded(const std::string& scene) {
    // A scene loaded beside the active one leaves the flights alone.
    if (scene == Scenes::ActiveName()) StopAllAnimations();
}

void VFXManager::ShowCoinFlyToHUD(const Node& origin, Action onComplete) {
    FlyCoinsToHud(*view_.coinFlyVFX, origin, std::move(onComplete));
}

void VFXManager::ShowCoinFlyToHUD2(const Node& origin, Action onComplete) {
    FlyCoinsToHud(*view_.coinFlyVFX2, origin, std::move(onComplete));
}

void VFXManager::ShowTrophyFlyToHUD(const Node& origin) {
    if (const auto hud = DI::di().hudManager) {
        view_.trophyFlyVFX->StartFlying(origin.WorldPosition(), hud->trophyPosition()->WorldPosition());
    }
}

void VFXManager::ShowCoinFlyVFX(const Node& origin, const Node& destination) {
    view_.coinFlyVFX->StartFlying(origin.WorldPosition(), destination.WorldPosition());
}

void VFXManager::ShowCoinFlyVFX2(const Node& origin, const Node& destination) {
    view_.coinFlyVFX2->StartFlying(origin.WorldPosition(), destination.WorldPosition());
}

void VFXManager::StopAllAnimations() {
    for (const auto& effect : {view_.coinFlyVFX, view_.coinFlyVFX2, view_.trophyFlyVFX}) effect->StopFlying();
}

}  // namespace torvik
