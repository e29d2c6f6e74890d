/*
 * Shows the message and button text held in the shared popupConfig, then runs its callback and
 * removes the popup's node. The texts are read at the start but the callback only at the tap, so
 * the config must stay in place until then.
 */
#include "lobby/story/PopupManager.h"

#include "core/Logger.h"
#include "core/sound/Sounds.h"
#include "engine/base/ProcessState.h"
#include "lobby/story/Storytelling.h"
#include "ui/widgets/OndrixButtonManager.h"

namespace torvik {

PopupConfig& OndrixUtils::popupConfig() {
    return ProcessState<PopupConfig>();
}

void PopupManager::OnStarted() {
    Logger::PrintFlowLog("Popup :: Initializing the Popup scene", Logger::popupColor);
    Initialize();
    Run(story::TypeOut(view_.tmpNPCDialog, OndrixUtils::popupConfig().msg));
}

void PopupManager::Initialize() {
    view_.button1->SetText(OndrixUtils::popupConfig().button1Text);
    view_.button1->SetInteractable(true);
    OndrixUtils::PlaySoundFX("sfxHey");
    Run(WaitAndAddListener());
}

Task<> PopupManager::WaitAndAddListener() {
    co_await Seconds(story::kListenerDelay);
    // The button looks usable from the start, yet a tap before the delay ends reaches no listener.
    view_.button1->AddListener(this, &PopupManager::OnButton1Clicked);
    view_.button1->GetNode().Get<OndrixButtonManager>()->Emphasize();
}

void PopupManager::OnButton1Clicked() const {
    OndrixUtils::PlayDefaultButtonClickSound();
    // Disabled before the callback runs, so that further taps cannot trigger it again while the
    // popup closes.
    view_.button1->SetInteractable(false);
    Logger::PrintFlowLog("Popup :: On Player button 1 press :: " + view_.button1->Text(), Logger::popupColor);
    OndrixUtils::popupConfig().button1Callback();
    Logger::PrintFlowLog("Popup :: Cleaning up", Logger::popupColor);
    GetNode().Destroy();
}

}  // namespace torvik
