// Setting the screen up, and presenting the result.
#include "companions/results/screen/ResultScreenView.h"
#include "backend/protocol/Names.h"

#include "companions/results/screen/ResultViews.h"
#include "companions/solutions/SolutionsManager.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/analytics/EventData.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/device/AppReviewManager.h"
#include "core/saving/PreferenceStore.h"
#include "core/saving/ProgressSaver.h"
#include "core/saving/SaverKeysConstants.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "lobby/progression/widgets/Badge.h"
#include "lobby/progression/widgets/MiniProgressionView.h"
#include "lobby/tutorial/FTUEFunction.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "online/profile/OpponentBotProfile.h"
#include "online/profile/PlayerProfileView.h"
#include "ui/effects/TrophyFlyVFX.h"
#include "ui/layout/DisplayView.h"

namespace torvik {
namespace {

constexpr int kFirstBattleToAskForReview = 8;

int BattlesFinished() {
    return DI::di().progressSaver->MatchCount();
}

bool WasFriendly() {
    return DI::di().pvpGameManager->isPvF();
}

}  // namespace

void ResultScreenView::OnCreated() {
    view_.solutionPopup->SetActive(false);
}

void ResultScreenView::OnStarted() {
    resultData_ = GameRuntimeData::LastResult();
    EventsModel::SELF_PROFILE_DEACTIVATED.Subscribe(this, &ResultScreenView::OnHomeButton);
    if (BattlesFinished() <= FeatureSwitches().freeMatchesEnd) {
        view_.playerBadge->SetActive(false);
        view_.opponentBadge->SetShown(false);
        view_.opponentFlag->SetEnabled(false);
    }
    view_.miniProgressionView->Deactivate();
    view_.rewardView->HoldFlightWhile([this] { return view_.solutionsManager->isBusy(); });
    if (WasFriendly()) view_.rewardView->Hide();
    SetUpAdOffer();
    SetUpRematchButtons();
    flow_ = Run(ResultSceneFlow());
}

Task<> ResultScreenView::ResultSceneFlow() {
    DisplayResult();
    co_await NextFrame();
    co_await (BattlesFinished() <= FeatureSwitches().freeMatchesEnd + 1 ? EarlyBattleFlow() : RegularFlow());
}

Task<> ResultScreenView::EarlyBattleFlow() {
    co_await OfferSolutions(true);
    co_await Seconds(0.5F);
    DisplayRewards();
    DI::di().economyManager->UpdateTrophyInView();
    co_await Seconds(2);
    if (BattlesFinished() <= FeatureSwitches().freeMatchesEnd) view_.battleFtue->Show();
}

Task<> ResultScreenView::RegularFlow() {
    co_await OfferSolutions(false);
    DisplayRewards();
    if (!WasFriendly()) view_.miniProgressionView->Activate();
    co_await Seconds(1);
    if (resultData_.Rewards.economy.trophy > 0 && !WasFriendly()) {
        view_.trophyFlyVFX->ShowVFX();
        co_await Seconds(0.75F);
    }
    DI::di().economyManager->UpdateTrophyInView();
    co_await EndOfFrame();
    if (!WasFriendly()) {
        view_.miniProgressionView->ProcessUpdate();
        co_await While([this] { return view_.miniProgressionView->isBusy(); });
    }
    AskForReviewOnce();
}

Task<> ResultScreenView::OfferSolutions(bool reportsPrompt) {
    if (resultData_.Report.PlayerIncorrectCount >= 1) {
        co_await Seconds(2);
        // The player may have opened the review unasked meanwhile.
        view_.solutionPopup->SetActive(!view_.solutionsManager->isBusy());
        if (reportsPrompt && view_.solutionPopup->IsActive())
            AnalyticsEventBuilders::BuildScreenView("view_solution_popup", "match_end_screen").Send();
    }
    co_await While([this] { return view_.solutionPopup->IsActive() || view_.solutionsManager->isBusy(); });
}

void ResultScreenView::DisplayResult() {
    view_.confettiParticles->SetActive(Outcome() == MatchStatsData::Outcome::PLAYER_WON);
    SetupProfiles();
    DisplayBattleReport();
    DisplayMatchStats();
    OndrixUtils::PlaySoundFX("bg_loop", true);
}

void ResultScreenView::SetupProfiles() const {
    const PVPGameManager& battle = *DI::di().pvpGameManager;
    if (battle.isPvP()) {
        const auto& profile = DI::di().nakamaClient->oppMetaData.profile;
        view_.opponent->SetProfileImage(profile.dp, false);
        view_.opponent->SetProfileName(
            battle.oppAccount ? backend::names::ToLower(battle.oppAccount->username) : "");
        view_.opponent->SetProfileCountry(profile.country);
    } else {
        const OpponentBotProfile bot = OndrixUtils::GetCurrentBotProfile();
        view_.opponent->SetProfileImage(bot.name, true);
        view_.opponent->SetProfileName(bot.name);
        view_.opponent->SetProfileCountry(bot.flag);
    }
}

void ResultScreenView::DisplayBattleReport() const {
    view_.battleReportView->Display(resultData_.Report);
}

void ResultScreenView::DisplayMatchStats() const {
    view_.matchStatsView->Display(*resultData_.Stats);
}

void ResultScreenView::DisplayRewards() const {
    if (!WasFriendly()) view_.rewardView->Display(resultData_.Rewards);
}

void ResultScreenView::AskForReviewOnce() const {
    if (BattlesFinished() < kFirstBattleToAskForReview || Outcome() != MatchStatsData::Outcome::PLAYER_WON)
        return;
    if (PreferenceStore::GetInt(SaverKeysConstants::userReviewTaken) != 0) return;
    DI::di().appReviewManager->RequestReview();
    PreferenceStore::SetInt(SaverKeysConstants::userReviewTaken, 1);
}

}  // namespace torvik
