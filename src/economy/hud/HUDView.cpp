#include "economy/hud/HUDView.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/EventsModel.h"
#include "engine/draw/Label.h"
#include "engine/input/Button.h"
#include "engine/scene/Scenes.h"
#include "support/Log.h"
#include "ui/sound/Sounds.h"

namespace torvik::Hud {
namespace {

bool IsInLobby() {
    return Scenes::ActiveName() == SceneNameConstants::lobby;
}

}  // namespace

HUDView::HUDView(View view)
    : coins_{std::move(view.coins), "HudView :: updateHudCoins :: updated coins to -> "},
      trophies_{std::move(view.trophies), " HudView :: updateHudTrophy :: updated trophy to -> "},
      shopButton_(std::move(view.shopButton)),
      settingsButton_(std::move(view.settingsButton)) {}

void HUDView::OnCreated() {
    SetCountersShown(false);
    coins_.view.badge->SetActive(false);
    trophies_.view.badge->SetActive(false);

    EventsModel::UPDATE_HUD_COINS.Subscribe(this, &HUDView::UpdateCoinCount);
    EventsModel::UPDATE_HUD_TROPHY.Subscribe(this, &HUDView::UpdateTrophyCount);
    EventsModel::HIDE_HUD.Subscribe(this, &HUDView::HideHud);
    EventsModel::SHOW_HUD.Subscribe(this, &HUDView::ShowHud);
    EventsModel::HUD_SWITCH_SHOPBUTTON.Subscribe(this, &HUDView::SwitchShopButtons);
    Scenes::Loaded().Subscribe(this, &HUDView::OnSceneChanged);
    Scenes::Unloaded().Subscribe(this, &HUDView::OnSceneUnload);
    shopButton_->onClick.Subscribe(this, &HUDView::OnCoinShopButtonClick);
    settingsButton_->onClick.Subscribe(this, &HUDView::OnSettingsButtonClick);
}

void HUDView::ShownCounter::Write(int count) {
    view.countText->SetText(std::to_string(count));
}

void HUDView::UpdateCoinCount(int newCount, int oldCount, bool playAnim) {
    Log::Info(fmt::format("HudView :: Coin is updated to {} from {}", newCount, oldCount));
    Update(coins_, newCount, oldCount, playAnim);
}

void HUDView::UpdateTrophyCount(int newCount, int oldCount, bool playAnim) {
    Log::Info(fmt::format("HudView :: Trophy is updated to {} from {}", newCount, oldCount));
    Update(trophies_, newCount, oldCount, playAnim);
}

void HUDView::Update(ShownCounter& counter, int newCount, int oldCount, bool playAnim) {
    // Even an update without a change stops the delayed one, which would write a number that is out of date.
    counter.delayedUpdate.Stop();
    counter.view.badge->SetActive(false);
    if (!playAnim || newCount == oldCount) return counter.Write(newCount);
    counter.Write(oldCount);
    counter.view.badgeText->SetText(fmt::format("{:+}", newCount - oldCount));
    counter.view.badgeText->SetColor(newCount > oldCount ? counter.view.gainColor : counter.view.lossColor);
    counter.delayedUpdate = Run(WaitABitBeforeHudUpdate(&counter, newCount));
}

Task<> HUDView::WaitABitBeforeHudUpdate(ShownCounter* counter, int newCount) {
    counter->view.badge->SetActive(true);
    co_await Seconds(2);
    counter->view.badge->SetActive(false);
    counter->Write(newCount);
    Log::Info(fmt::format("{}{}", counter->updatedLog, newCount));
}

Task<> HUDView::ShowHud() {
    co_await NextFrame();
    SetCountersShown(true);
}

Task<> HUDView::HideHud() {
    co_await NextFrame();
    SetCountersShown(false);
}

void HUDView::SetCountersShown(bool shown) {
    coins_.view.root->SetActive(shown);
    trophies_.view.root->SetActive(shown);
    settingsButton_->GetNode().SetActive(shown && IsInLobby());
}

void HUDView::OnSceneChanged(const std::string& scene) {
    Log::Info("HUDview :: Current Scene = " + scene);
    const bool hides = scene == SceneNameConstants::init || scene == SceneNameConstants::puzzleFtue;
    Run(hides ? HideHud() : ShowHud());
    settingsButton_->GetNode().SetActive(scene == SceneNameConstants::lobby);
    if (scene == Scenes::ActiveName()) SwitchShopButtons(true);
}

void HUDView::OnSceneUnload() {
    if (IsInLobby()) settingsButton_->GetNode().SetActive(true);
}

// Only the lobby answers the shop button.
void HUDView::SwitchShopButtons(bool state) {
    shopButton_->GetNode().SetActive(state && IsInLobby());
}

void HUDView::OnCoinShopButtonClick() {
    OndrixUtils::PlayDefaultButtonClickSound();
    EventsModel::HUD_CLICK_COINBUTTON.Raise();
}

void HUDView::OnSettingsButtonClick() {
    OndrixUtils::PlayDefaultButtonClickSound();
    Scenes::LoadAdditive(SceneNameConstants::settingsPanel);
}

}  // namespace torvik::Hud
