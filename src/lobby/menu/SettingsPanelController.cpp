/*
 * Connects two toggles to the sound and haptics settings. The listeners are attached on creation,
 * and the switches take their positions from the current settings at start. No copy of either
 * setting is kept here, so the systems behind them stay the only source.
 */
#include "lobby/menu/SettingsPanelController.h"

#include "core/Constants.h"
#include "core/DI.h"
#include "core/device/HapticsManager.h"
#include "core/sound/Sounds.h"
#include "engine/scene/Scenes.h"

namespace torvik {

void SettingsPanelController::OnCreated() {
    view_.soundToggleButton->ListenToggle({this, &OnSoundToggleValueChanged});
    view_.hapticToggleButton->ListenToggle({this, &OnHapticToggleValueChanged});
}

void SettingsPanelController::OnStarted() {
    // Sound is stored as muted but shown as on, so the value is inverted here and again in
    // OnSoundToggleValueChanged.
    view_.soundToggleButton->SetToggleState(!OndrixUtils::isSFXMuted(), true);
    view_.hapticToggleButton->SetToggleState(DI::di().hapticsManager->isHapticsEnabled(), true);
}

void SettingsPanelController::OnSoundToggleValueChanged(bool isOn) {
    OndrixUtils::MuteUnMuteAllSFX(!isOn);
}

void SettingsPanelController::OnHapticToggleValueChanged(bool isOn) {
    DI::di().hapticsManager->EnableHaptics(isOn);
}

void SettingsPanelController::OnCloseButton() {
    Scenes::Unload(SceneNameConstants::settingsPanel);
}

}  // namespace torvik
