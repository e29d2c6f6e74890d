/*
 * Links the settings buttons to the popup through one shared event: each press raises it, and the
 * manager flips the popup between shown and hidden.
 */
#include "economy/hud/SettingsManager.h"

#include "core/EventsModel.h"
#include "core/sound/Sounds.h"
#include "support/Log.h"

namespace torvik::Hud {

void SettingsManager::OnCreated() {
    // Starts hidden, so the first press opens the popup, the second closes it, and so on.
    settingsPopup_->SetActive(false);
    EventsModel::ACTIVATE_SETTINGS_POPUP.Subscribe(this, &SettingsManager::SetActiveSettingsPopup);
}

void SettingsManager::SetActiveSettingsPopup() {
    Log::Info("SettingsManager :: Showing Settings Pop-up");
    settingsPopup_->SetActive(!settingsPopup_->IsActive());
}

void SettingsButtonManager::OnCreated() {
    settingsButton_->onClick.Subscribe(this, &SettingsButtonManager::OnSettingsButtonClicked);
}

void SettingsButtonManager::OnSettingsButtonClicked() {
    OndrixUtils::PlayDefaultButtonClickSound();
    Log::Info("SettingsButtonManager:: Settings Button is clicked");
    EventsModel::ACTIVATE_SETTINGS_POPUP.Raise();
}

}  // namespace torvik::Hud
