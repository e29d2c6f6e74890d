/*
 * Fills the widgets of a profile card and keeps the player's own card current. The view writes
 * whatever it is given, skipping widgets it lacks, while the controller gathers the player's data
 * and calls the view again when an event reports a change.
 */
#include "online/profile/PlayerProfileView.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "economy/EconomyManager.h"
#include "online/client/NakamaClient.h"
#include "online/profile/BotListManager.h"
#include "online/profile/DpOptionManager.h"
#include "online/profile/FlagsManager.h"
#include "online/profile/ProfileSaver.h"
#include "support/Log.h"

namespace torvik {

void PlayerProfileView::SetProfile(const PlayerProfileData& data) {
    Log::Info(fmt::format("SetProfile {} {} {} {}", data.Name, data.Elo, data.Country, data.dpId));
    SetProfileName(data.Name);
    SetProfileElo(data.Elo);
    SetProfileCountry(data.Country);
    // Data set this way is always taken as a player's; a bot's id needs a separate SetProfileImage
    // call with isBot set.
    SetProfileImage(data.dpId, false);
}

void PlayerProfileView::SetProfileName(const std::string& name) {
    if (view_.playerName) view_.playerName->SetText(name);
}

void PlayerProfileView::SetProfileElo(int elo) {
    if (view_.playerElo) view_.playerElo->SetText(fmt::format("ELO {}", elo));
}

void PlayerProfileView::SetProfileCountry(const std::string& country) {
    if (view_.playerFlagImage)
        view_.playerFlagImage->SetSprite(FlagsManager::obj().GetSpriteForCountry(country));
}

void PlayerProfileView::SetProfileImage(const std::string& dpId, bool isBot) {
    // The two kinds of id belong to different tables, and an id looked up in the wrong one can end
    // as that table's fallback face. The lookup runs even when there is no image widget.
    const Sprite face =
        isBot ? OndrixUtils::GetBotFace(dpId) : DI::di().dpOptionManager->config().GetDpSprite(dpId);
    if (view_.profileImage) view_.profileImage->SetSprite(face);
}

void PlayerProfileView::SetForSelf() {
    // The event reports changes only, so the saved avatar is shown first.
    ShowOwnImage(ProfileSaver::dp());
    EventsModel::SELF_DP_UPDATED.Resubscribe(this, &PlayerProfileView::ShowOwnImage);
}

void PlayerProfileController::OnStarted() {
    Fill();
    EventsModel::SELF_USERNAME_UPDATED.Subscribe(this, &PlayerProfileController::Fill);
    EventsModel::SELF_DP_UPDATED.Subscribe(this, &PlayerProfileController::Fill);
    EventsModel::SELF_COUNTRY_UPDATED.Subscribe(this, &PlayerProfileController::Fill);
    EventsModel::ON_TROPHY_CHANGE.Subscribe(this, &PlayerProfileController::UpdateElo);
}

void PlayerProfileController::Fill() {
    const NakamaClient& client = *DI::di().nakamaClient;
    const int elo = DI::di().economyManager->GetSelfElo();
    // The client can be ready while its metadata is still absent, so both are tested. Otherwise
    // the card shows what the device has saved, and the rating comes from the economy in either
    // case.
    if (client.isReady() && client.selfMetaData()) {
        const auto& profile = client.selfMetaData()->profile;
        view_->SetProfile({profile.dp, client.selfUsername(), elo, profile.country});
    } else {
        view_->SetProfile({ProfileSaver::dp(), client.selfUsernameFailsafe(), elo, ProfileSaver::country()});
    }
}

void PlayerProfileController::UpdateElo() {
    // Trophies affect just the rating, so the other widgets are left alone.
    view_->SetProfileElo(DI::di().economyManager->GetSelfElo());
}

}  // namespace torvik
