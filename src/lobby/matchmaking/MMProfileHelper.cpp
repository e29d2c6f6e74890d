/*
 * Writes a profile onto one card and switches the card's sections on and off.
 */
#include "lobby/matchmaking/MMProfileHelper.h"

#include "engine/tween/Tween.h"
#include "online/profile/FlagsManager.h"

namespace torvik {

void MMProfileHelper::SetOpponentProfile(const Profile& profile) const {
    if (!profile.name.empty()) view_.profileName->SetText(profile.name);
    if (!std::holds_alternative<std::monostate>(profile.image)) view_.profileImage->SetSprite(profile.image);
    if (!profile.country.empty()) {
        view_.countryFlagImage->SetSprite(FlagsManager::obj().GetSpriteForCountry(profile.country));
    }
    view_.trophyCount->SetText(profile.trophyCount);
    view_.battleFeeAmount->SetText(profile.battleFeeAmount);
    // Written even when the profile carries no rating, so a default of 0 reads "ELO 0" until
    // ShowElo replaces or hides it.
    view_.eloText->SetText("ELO " + std::to_string(profile.elo));
}

void MMProfileHelper::ShowElo(std::optional<int> elo) const {
    view_.eloText->GetNode().SetActive(elo.has_value());
    if (elo) view_.eloText->SetText("ELO " + std::to_string(*elo));
}

void MMProfileHelper::ShowScoreSection() const {
    // Dropping the opacity to 0 first makes the fade start from nothing even if the section was
    // already visible.
    HideScoreSection();
    tween::Fade(*view_.scoreSection, 1, 1);
}

void MMProfileHelper::SetShown(bool isShown) const {
    view_.profileSection->SetActive(isShown);
    // The flag is switched here as well, so HideFlag has to come after Activate to have an effect.
    view_.countryFlagImage->GetNode().SetActive(isShown);
}

}  // namespace torvik
