/*
 * Shows the coin and trophy counters and the shop and settings buttons, driven by global events
 * and scene loads. A count update goes through BeginUpdate, which writes it at once or, for an
 * animated change, leaves the old number standing while a delayed routine shows the difference on
 * a badge. Each counter keeps its own routine, so coins and trophies do not interrupt each other.
 * Whether a button shows depends also on the lobby.
 */
#include "economy/hud/HUDView.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/EventsModel.h"
#include "core/sound/Sounds.h"
#include "engine/draw/Label.h"
#include "engine/input/Button.h"
#include "engine/scene/Scenes.h"
#include "support/Log.h"

namespace torvik::Hud {
namespace {

bool IsInLobby() {
    return Scenes::ActiveName() == SceneNameConstants::lobby;
}

}  // namespace

HUDView::HUDView(View view)
    : coins_{std::move(view.coins)},
      trophies_{std::move(view.trophies)},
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
    SetupShopButtons();
    settingsButton_->onClick.Subscribe(this, &HUDView::OnSettingsButtonClick);
}

void HUDView::ShownCounter::Write(int count) {
    view.countText->SetText(std::to_string(count));
}

bool HUDView::ShownCounter::BeginUpdate(int newCount, int oldCount, bool playAnim) {
    // Even an update without a change stops the delayed one, which would write a number that is out of date.
    delayedUpdate.Stop();
    // The routine just stopped may have been cut off while its badge was up, so the badge is
    // hidden here as well.
    view.badge->SetActive(false);
    const bool isDelayed = playAnim && newCount != oldCount;
    // From 100 to 150 with animation, 100 is written, the badge reads "+50" and 150 follows once
    // the badge is gone. From 100 to 80 it reads "-20" in the loss colour. Without animation, or
    // from 100 to 100, the new number is written at once and no routine is needed.
    Write(isDelayed ? oldCount : newCount);
    if (!isDelayed) return false;
    view.badgeText->SetText(fmt::format("{:+}", newCount - oldCount));
    view.badgeText->SetColor(newCount > oldCount ? view.gainColor : view.lossColor);
    return true;
}

Task<> HUDView::ShownCounter::WriteAfterBadge(int newCount) {
    view.badge->SetActive(true);
    co_await Seconds(2);
    view.badge->SetActive(false);
    Write(newCount);
}

void HUDView::UpdateCoinCount(int newCount, int oldCount, bool playAnim) {
    Log::Info(fmt::format("HudView :: Coin is updated to {} from {}", newCount, oldCount));
    if (coins_.BeginUpdate(newCount, oldCount, playAnim)) {
        // Kept so that the next coin update can stop it.
        coins_.delayedUpdate = Run(WaitABitBeforeHudUpdateCoin(newCount));
    }
}

void HUDView::UpdateTrophyCount(int newCount, int oldCount, bool playAnim) {
    Log::Info(fmt::format("HudView :: Trophy is updated to {} from {}", newCount, oldCount));
    if (trophies_.BeginUpdate(newCount, oldCount, playAnim)) {
        trophies_.delayedUpdate = Run(WaitABitBeforeHudUpdateTrophy(newCount));
    }
}

Task<> HUDView::WaitABitBeforeHudUpdateCoin(int newCount) {
    co_await coins_.WriteAfterBadge(newCount);
    Log::Info(fmt::format("HudView :: updateHudCoins :: updated coins to -> {}", newCount));
}

Task<> HUDView::WaitABitBeforeHudUpdateTrophy(int newCount) {
    co_await trophies_.WriteAfterBadge(newCount);
    Log::Info(fmt::format(" HudView :: updateHudTrophy :: updated trophy to -> {}", newCount));
}

Task<> HUDView::ShowHudView() {
    co_await NextFrame();
    const Arrangement& layout = GetNode().GetArrangement();
    Log::Info(fmt::format("HUD :: Layout Before Resize spacing = {} right = {}", layout.gap.x,
                          layout.padding.right));
    SetCountersShown(true);
}

Task<> HUDView::HideHudView() {
    co_await NextFrame();
    SetCountersShown(false);
}

void HUDView::SetCountersShown(bool shown) {
    coins_.view.root->SetActive(shown);
    trophies_.view.root->SetActive(shown);
    // Outside the lobby the settings button stays hidden even when the counters show.
    settingsButton_->GetNode().SetActive(shown && IsInLobby());
}

void HUDView::OnSceneChanged(const std::string& scene) {
    Log::Info("HUDview :: Current Scene = " + scene);
    const bool hides = scene == SceneNameConstants::init || scene == SceneNameConstants::puzzleFtue;
    hides ? HideHud() : ShowHud();
    settingsButton_->GetNode().SetActive(scene == SceneNameConstants::lobby);
    // A scene loaded on top without becoming the active one leaves the shop button as it was. For
    // the active one, true still shows the button only in the lobby.
    if (scene == Scenes::ActiveName()) SwitchShopButtons(true);
}

void HUDView::OnSceneUnload() {
    // Brings the button back when a scene laid over the lobby goes, since loading that scene
    // turned it off in OnSceneChanged.
    if (IsInLobby()) settingsButton_->GetNode().SetActive(true);
}

void HUDView::SetupShopButtons() {
    shopButton_->onClick.Subscribe(this, &HUDView::OnCoinShopButtonClick);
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
    // Loaded additively, so the scene underneath stays.
    Scenes::LoadAdditive(SceneNameConstants::settingsPanel);
}

}  // namespace torvik::Hud
