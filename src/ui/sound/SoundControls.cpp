/*
 * Connects toggles and buttons to sound. Both toggle managers go through BindToggle, which gives
 * the control on their node two callbacks; each logs a line and raises a mute or unmute event on
 * the bus.
 */
#include "ui/sound/SoundControls.h"

#include "core/EventsModel.h"
#include "core/sound/Sounds.h"
#include "support/Log.h"
#include "ui/widgets/ToggleButtonBase.h"

namespace torvik {
namespace {

void BindToggle(Component& owner, const std::string& logPrefix, const BusEvent<>& unmute,
                const BusEvent<>& mute) {
    // The line is moved into the action because the parameter is gone when the toggle fires. The
    // event is held by reference, so it must outlive the toggle.
    const auto announce = [&owner](std::string line, const BusEvent<>& event) {
        return Action(&owner, [line = std::move(line), &event] {
            Log::Info(line);
            event.Raise();
        });
    };
    ToggleButtonBase& toggle = owner.GetNode().Get<ToggleButtonBase>();
    // Comes before the callbacks are assigned: SetOn runs onCallback, so in the other order this
    // call would itself raise the unmute event.
    toggle.SetOn();
    toggle.onCallback = announce(logPrefix + " ON", unmute);
    toggle.offCallback = announce(logPrefix + " OFF", mute);
}

}  // namespace

void Popups::MusicToggleManager::OnStarted() {
    BindToggle(*this, "MusicToggleManager :: turning sound", EventsModel::UNMUTE_BGM, EventsModel::MUTE_BGM);
}

void Popups::VfxToggleManager::OnStarted() {
    BindToggle(*this, "VfxToggleManager :: turning Vfx", EventsModel::UNMUTE_SFX, EventsModel::MUTE_SFX);
}

void Utils::SoundableButton::OnStarted() {
    if (const auto button = GetNode().Get<Button>())
        button->onClick.Subscribe(this, OndrixUtils::PlayDefaultButtonClickSound);
}

}  // namespace torvik
