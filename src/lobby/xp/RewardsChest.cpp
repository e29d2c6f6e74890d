/*
 * A tap swaps the chest for its particles and, two seconds later, raises the event for the XP
 * screen.
 */
#include "lobby/xp/RewardsChest.h"

#include "core/EventsModel.h"
#include "core/sound/Sounds.h"

namespace torvik {

void RewardsChest::OnStarted() {
    view_.goChestOpenParticleSystem->SetActive(false);
    view_.button->onClick.Subscribe(this, &RewardsChest::Open);
}

Task<> RewardsChest::Open() {
    // Locked before the wait, so a second tap cannot start another opening.
    view_.button->SetInteractable(false);
    view_.goChestOpenParticleSystem->SetActive(true);
    view_.goChestShadowImage->SetActive(false);
    view_.goChestImage->SetActive(false);
    OndrixUtils::PlaySoundFX("sfxCoinsThrown");
    co_await Seconds(2);
    EventsModel::ShowXpProgressEvent.Raise("RewardsChest");
}

}  // namespace torvik
