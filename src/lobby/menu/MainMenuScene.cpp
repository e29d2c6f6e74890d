// Entering the lobby, and the Play button.
#include "lobby/menu/MainMenuScene.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/ExtraUtils.h"
#include "core/GameRuntimeData.h"
#include "core/Logger.h"
#include "core/MatchWideState.h"
#include "core/analytics/EventData.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/popups/PopupType.h"
#include "core/saving/ProgressSaver.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "economy/rewards/RewardPopupModels.h"
#include "lobby/menu/BattleButton.h"
#include "lobby/progression/widgets/ProgressionViewController.h"
#include "match/journey/JourneyProgress.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "ui/effects/PointerAnimationHelper.h"
#include "ui/layout/UIElement.h"

namespace torvik::Ondrix {
namespace {

constexpr float kCoinSinkSeconds = 0.7F;

EconomyManager& Wallet() {
    return *DI::di().economyManager;
}

// The match count stands for a player's first battle throughout the lobby: at zero they get the
// welcome and start at M_1.
bool HasFought() {
    return DI::di().progressSaver->MatchCount() != 0;
}

}  // namespace

// Paired with OnDisabled, so the shop button is switched on only while the lobby is enabled.
void MainMenuScene::OnEnabled() {
    EventsModel::HUD_SWITCH_SHOPBUTTON.Raise(true);
}

void MainMenuScene::OnDisabled() {
    EventsModel::HUD_SWITCH_SHOPBUTTON.Raise(false);
}

void MainMenuScene::OnStarted() {
    GameRuntimeData::RegisterLobbyVisit();
    view_.goLoadingScreen->SetActive(true);
    // Clearing first drops listeners already on the button, so one tap runs OnPlayButtonClicked
    // once.
    view_.btPlayButton->onClick.Clear();
    view_.btPlayButton->onClick.Subscribe(this, &MainMenuScene::OnPlayButtonClicked);
    UpdateBattleButtonView();
    EventsModel::ON_BIG_MS_CHANGE.Subscribe(this, &MainMenuScene::UpdateBattleButtonView);
    // Must come before WelcomeNewPlayer, which turns the same blocker on; the other way round a
    // new player would lose it.
    view_.selectiveTouchBlocker->SetActive(false);
    if (!HasFought()) WelcomeNewPlayer();
    // Before the sequence, which may run through to showing the pointer at once.
    view_.buyInsistPointer->DisableAll();
    StartEntrySequence();
}

void MainMenuScene::WelcomeNewPlayer() {
    Notifications& notifications = *Platform::Current().notifications;
    if (!notifications.HasPermission()) notifications.RequestPermission();
    view_.selectiveTouchBlocker->SetActive(true);
    EventsModel::HIDE_HUD.Raise();
}

// Runs at start and again whenever the arena changes, since fee and reward both depend on it. In a
// free match the trophy count passed is 0, which makes BattleButton hide that part.
void MainMenuScene::UpdateBattleButtonView() {
    const BaseCombinedEconomyModel reward = Wallet().GetCurrentMilestoneReward();
    // A free match pays no trophies, so none are promised.
    const int trophies = FeatureSwitches().IsFreeMatch(CurrentBattleNumber()) ? 0 : reward.economy.trophy;
    view_.battleButton->UpdateValues(Wallet().GetBattleFee(), reward.economy.coins, trophies);
    UpdateLobbyAdText();
}

// Play and the touch blocker change together. Calls are not counted, so a single false lifts the
// block however many times it was set.
void MainMenuScene::BlockUserInteraction(bool state) {
    state ? HideBattleButton() : ShowBattleButton();
    view_.touchBlocker->SetActive(state);
}

void MainMenuScene::HideBattleButton() {
    view_.battlePanel->Hide();
}

void MainMenuScene::ShowBattleButton() {
    view_.battlePanel->Show();
}

void MainMenuScene::OnSagaMapButtonClicked() {
    OndrixUtils::PlaySoundFX("sfxBadFeedbackAdded");
}

// Play passes its checks in order: no start already under way, a connection, the entry fee, then
// boosters. StartBattle is handed on as a callback, because the booster popup may come in between.
void MainMenuScene::OnPlayButtonClicked() {
    // Offline, the watchdog says why.
    if (battleStart_.IsRunning() || !ExtraUtils::IsNetworkConnected()) return;
    AnalyticsEventBuilders::Build_UI_CLICK_Event("play_button",
                                                 view_.progressionView->GetCurrentLobbyScreenName())
        .Send();
    // CheckEntryFee has already opened its popup, so only the click sound is left to do.
    if (!CheckEntryFee()) return OndrixUtils::PlayDefaultButtonClickSound();
    CheckBoosterBalance({this, &MainMenuScene::StartBattle});
}

// More than a test: on a shortfall it raises the out-of-coins popup, reports it and sets
// isOOCEntreeFeeActive, which stays set until OnPopupClosed runs.
bool MainMenuScene::CheckEntryFee() {
    if (Wallet().CheckEnoughCoinForBattle()) return true;
    OndrixUtils::Match().isOOCEntreeFeeActive = true;
    const BaseCombinedEconomyModel fee{.economy = {.coins = Wallet().GetBattleFee()}};
    EventsModel::ShowPopup.Raise(PopupType::OO_COINS,
                                 PopupModels::OOResourceModel{fee, {this, &OnPopupClosed}});
    EntryFeeOOCAnalytics();
    return false;
}

void MainMenuScene::OnPopupClosed() {
    OndrixUtils::Match().isOOCEntreeFeeActive = false;
}

void MainMenuScene::EntryFeeOOCAnalytics() {
    EventData{"screen_viewed", {{"screen_name", "ooc_entry_fee"}, {"event_location", "lobby_screen"}}}.Send();
}

// With enough boosters, or in a free match, onFlowFinish runs at once, inside this call. Otherwise
// it goes to the popup, and the battle starts only if the popup calls it.
void MainMenuScene::CheckBoosterBalance(const Action& onFlowFinish) {
    if (Wallet().CheckEnoughBoosterForBattle() || FeatureSwitches().IsFreeMatch(CurrentBattleNumber())) {
        return onFlowFinish();
    }
    EventsModel::ShowPopup.Raise(
        PopupType::OO_BOOSTERS,
        PopupModels::OOResourceModel{Wallet().IdealBoosterBalanceForBattle(), onFlowFinish});
    AnalyticsEventBuilders::BuildScreenView("oob_popup", "lobby_screen").Send();
}

// StopRoutines has to come before Run below, or it would stop the battle start as well. The
// blocker is set directly and not through BlockUserInteraction, so the Play panel stays in view
// while the coins sink.
void MainMenuScene::StartBattle() {
    // The entry sequence would otherwise open its next feature, or start the music, over a lobby being left.
    StopRoutines();
    // A friendly room opened now would take over the battle that Play is starting.
    view_.touchBlocker->SetActive(true);
    OndrixUtils::StopSoundFX("bg_loop");
    OndrixUtils::PlaySoundFX("CoinsSunk");
    // Keeping the routine makes OnPlayButtonClicked ignore further taps and IsSettled answer false
    // during the wait.
    battleStart_ = Run(WaitTillPlayerRegistersCoinSinkAndTHenStartMatch());
}

Task<> MainMenuScene::WaitTillPlayerRegistersCoinSinkAndTHenStartMatch() {
    co_await Seconds(kCoinSinkSeconds);
    const std::string node = OndrixUtils::GetLastProgressNode().value_or("");
    Logger::PrintFlowLog("Lobby :: Play clicked :: Starting Node=" + node);
    // A player without a match goes to M_1 whatever node is stored. The log line above still
    // prints the stored node, so the two can differ for a first battle.
    OndrixUtils::GoToNode(OndrixUtils::FindNode(HasFought() ? node : "M_1"));
}

}  // namespace torvik::Ondrix
