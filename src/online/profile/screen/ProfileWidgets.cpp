/*
 * Loads or unloads the profile scene when a button is clicked, and fills a small name and picture
 * display once, at start, without following later changes.
 */
#include "online/profile/screen/ProfileWidgets.h"

#include "core/Constants.h"
#include "core/DI.h"
#include "engine/scene/Scenes.h"
#include "online/client/NakamaClient.h"
#include "online/profile/DpOptionManager.h"
#include "online/profile/ProfileSaver.h"

namespace torvik {

void SelfProfileTrigger::OnStarted() {
    button_->onClick.Subscribe(this, [this] {
        (shouldEnable_ ? Scenes::LoadAdditive : Scenes::Unload)(SceneNameConstants::selfProfile);
    });
}

void GameNakama::MiniPlayerProfile::OnStarted() {
    if (playerNameText_) playerNameText_->SetText(DI::di().nakamaClient->selfUsernameFailsafe());
    // The id read here is the one that SelfProfileAccountView::ShowDp saves.
    if (playerDPImage_)
        playerDPImage_->SetSprite(DI::di().dpOptionManager->config().GetDpSprite(ProfileSaver::dp()));
}

}  // namespace torvik
