// What the matchmaking scene shows of the two sides.
#include "backend/protocol/Names.h"
#include "core/DI.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "lobby/matchmaking/MMSceneController.h"
#include "lobby/matchmaking/NewBot.h"
#include "lobby/matchmaking/TipsConfig.h"
#include "lobby/progression/widgets/Badge.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "online/profile/DpOptionManager.h"
#include "online/profile/OpponentBotProfile.h"
#include "online/profile/ProfileSaver.h"
#include "ui/effects/StringEffects.h"
#include "ui/effects/UIColorEffects.h"

namespace torvik {
namespace {

using Profile = MMProfileHelper::Profile;

bool IsFreeMatch() {
    return FeatureSwitches().IsFreeMatch(CurrentBattleNumber());
}

Sprite FaceOf(const std::string& dp) {
    return DI::di().dpOptionManager->config().GetDpSprite(dp);
}

// The fee is left out because Fill sets it for both cards.
Profile PlayerProfile() {
    const NakamaClient& server = *DI::di().nakamaClient;
    const EconomyManager& wallet = *DI::di().economyManager;
    // The server's record is opened only once the client is ready. Until then the picture and
    // country come from the local save, so the card can be filled without a connection.
    const Metadata_Profile looks = server.isReady()
                                       ? server.selfMetaData().value().profile
                                       : Metadata_Profile{ProfileSaver::dp(), ProfileSaver::country()};
    return {.name = server.selfUsernameFailsafe(),
            .image = FaceOf(looks.dp),
            .trophyCount = wallet.totalTrophy(),
            .elo = wallet.GetSelfElo(),
            .country = looks.country};
}

Profile BotProfile() {
    // Reads the current bot, so CreateNewBot has to run first, or the card would show an earlier
    // one.
    const OpponentBotProfile bot = OndrixUtils::GetCurrentBotProfile();
    return {.name = bot.name,
            .image = bot.dp,
            .trophyCount = bot.trophyCount,
            .elo = bot.elo(),
            .country = bot.flag};
}

Profile LiveProfile(const User& account, const SelfMetaData& record) {
    // An account that has not yet been told its trophies says -1.
    const int trophies = std::max(record.economy.trophy, 0);
    // No rating is set here, which leaves it at 0. ShowLiveOpponentElo puts the server's figure in
    // its place, or hides the text until there is one.
    return {.name = backend::names::ToLower(account.username),
            .image = FaceOf(record.profile.dp),
            .trophyCount = trophies,
            .country = record.profile.country};
}

// Takes the profile by value, so the fee can be added without touching the caller's copy. Both
// cards pass through here and therefore show the same fee.
void Fill(const MMProfileHelper& card, Profile profile) {
    profile.battleFeeAmount = DI::di().economyManager->GetBattleFee();
    card.SetOpponentProfile(profile);
    // Stays hidden until OnOpponentFound, which shows it on both cards if the match is one with a
    // stake.
    card.HideBattleFeeSection();
    if (!IsFreeMatch()) return;
    card.HideTrophySection();
    card.HideEloText();
}

}  // namespace

void MMSceneController::Initialize() {
    view_.friendlySection->SetActive(false);
    view_.friendlyCancelButton->GetNode().SetActive(false);
    view_.rewardSection->SetActive(true);
    // Old listeners are removed first, so that one press cancels once even if this runs again.
    view_.friendlyCancelButton->RemoveAllListeners();
    view_.friendlyCancelButton->AddListener(this, &MMSceneController::CancelFriendlyMatch);

    SetupPlayerProfile();
    ShowLoadingAnimation();
    view_.tipText->SetText("");
    // What follows applies to free matches alone, which show neither rewards nor milestone badges.
    if (!IsFreeMatch()) return;
    view_.rewardsPanel->SetActive(false);
    view_.milestoneBadgeView->HidePlayerBadge();
    view_.milestoneBadgeView->HideOpponentBadge();
}

void MMSceneController::SetupPlayerProfile() const {
    Fill(*view_.playerPanel, PlayerProfile());
}

void MMSceneController::ShowLoadingAnimation() const {
    PVPGameManager& game = *DI::di().pvpGameManager;
    // The exchange stands on the left so that it always runs: the rematch flag is used up even
    // when isPvF() would have been enough, and cannot colour a later search.
    const bool isInRoom = std::exchange(game.isRematch, false) || game.isPvF();
    view_.opponentPanel->Deactivate();
    view_.opponentPanel->TurnOffOldProfileSection();
    view_.opponentPanel->HideScoreSection();
    // Exactly one of the two panels is shown, the old one for a room and the other for a search.
    view_.loadingPanel->SetActive(!isInRoom);
    view_.oldLoadingPanel->SetActive(isInRoom);
    // Runs until it is stopped: by OnOpponentFound when the search succeeds, or by OnInternetLost
    // or OnDestroyed when it does not.
    OndrixUtils::PlaySoundFX("sfxSearching", true);
}

void MMSceneController::SetupOpponentProfile() const {
    // Made for every match, though a live one replaces the profile just below. Introduce calls
    // this once per flow, before NoteBattleUnderWay records the current bot, so the record is
    // taken after the new bot exists.
    OndrixUtils::CreateNewBot();
    Profile profile = BotProfile();
    if (const PVPGameManager& game = *DI::di().pvpGameManager; game.isPvP()) {
        const SelfMetaData& record = DI::di().nakamaClient->oppMetaData;
        profile = LiveProfile(game.oppAccount.value(), record);
        // An arena of -1 leaves the badge as it is. Otherwise the badge counts from one more than
        // the record, so arena 0 becomes index 1.
        if (record.progress.arena != -1)
            view_.milestoneBadgeView->SetOpponentIndex(record.progress.arena + 1);
    }
    // Replaces whatever name was found, a live player's included: battle 3 shows "Bot-3".
    if (IsFreeMatch()) profile.name = "Bot-" + std::to_string(CurrentBattleNumber());
    Fill(*view_.opponentPanel, profile);
    // Must follow Fill, which has just written "ELO 0" for a live opponent. If INIT came earlier,
    // its own call had no card to correct yet, and this one supplies the figure.
    ShowLiveOpponentElo();
    view_.rewardTrohpyText->SetText(DI::di().economyManager->GetCurrentMilestoneReward().economy.trophy);
}

// The server's figure comes with INIT, which may follow the card.
void MMSceneController::ShowLiveOpponentElo() const {
    // Bots keep the rating that Fill wrote, and free matches keep theirs hidden; without this test
    // ShowElo could switch the text back on.
    if (!DI::di().pvpGameManager->isPvP() || IsFreeMatch()) return;
    view_.opponentPanel->ShowElo(PVPBattleDataManager::instance()->OpponentRating());
}

void MMSceneController::OnOpponentFound() const {
    const MMProfileHelper& opponent = *view_.opponentPanel;
    view_.oldLoadingPanel->SetActive(false);
    view_.loadingPanel->SetActive(false);
    opponent.ShowScoreSection();
    UIColorEffects::DoFadeAlpha(0, *view_.headerBorder, 0.5F);
    opponent.Activate();
    opponent.TurnOnOldProfileSection();
    // After Activate, which would otherwise turn the flag on again.
    if (IsFreeMatch()) opponent.HideFlag();
    // The same test decides in DoMatchMakingAnimationFlow whether the coins fly, so the two should
    // change together. Battles in a room show no stake.
    if (CurrentBattleNumber() > FeatureSwitches().freeMatchesEnd && !DI::di().pvpGameManager->isPvF()) {
        opponent.ShowBattleFeeSection();
        view_.playerPanel->ShowBattleFeeSection();
    }
    view_.playReveal();
    // Silences the search before the next sound starts; the other way round it would cut off
    // sfxMatchFound as well.
    OndrixUtils::StopAllSoundFX();
    OndrixUtils::PlaySoundFX("sfxMatchFound");
}

void MMSceneController::ShowTip() const {
    StringEffects::TypeWriterEffect("Tip: " + TipsConfig::GetRandomTip(), *view_.tipText, 0.75F);
}

}  // namespace torvik
