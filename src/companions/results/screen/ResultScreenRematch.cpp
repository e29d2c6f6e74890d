// The result screen's side of a rematch: asking, being asked, and the server's answer.
#include <utility>

#include "backend/protocol/BattleMessages.h"
#include "backend/protocol/OpCode.h"
#include "companions/results/screen/ResultScreenView.h"
#include "companions/solutions/SolutionsManager.h"
#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/analytics/AnalyticsProgressSaver.h"
#include "core/analytics/EventData.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/popups/PopupModels.h"
#include "core/popups/PopupType.h"
#include "core/saving/ProgressSaver.h"
#include "economy/EconomyManager.h"
#include "economy/hud/VFXManager.h"
#include "engine/scene/Scenes.h"
#include "lobby/progression/ProgressionSystem.h"
#include "lobby/progression/widgets/Badge.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPGameManager.h"
#include "online/battle/SendRecord.h"
#include "online/client/NakamaClient.h"
#include "ui/popups/PopupHandler.h"

namespace torvik {
namespace {

constexpr float kBannerSeconds = 3;
constexpr float kDefaultRematchSeconds = 50;

PVPGameManager& Battle() {
    return *DI::di().pvpGameManager;
}

// The flag gives each code two meanings: REMATCH_REQUEST asks with true and calls off with false,
// REMATCH_RESPONSE accepts or declines.
void Send(int opCode, bool accept) {
    SendRecord(opCode, RematchRequest{accept, Battle().MatchId()});
}

}  // namespace

void ResultScreenView::SetUpRematchButtons() {
    // With freeMatchesEnd at 3, a count of 3 still belongs to the tutorial and 4 is past it.
    const bool isPastTutorial = DI::di().progressSaver->MatchCount() > FeatureSwitches().freeMatchesEnd;
    const bool offersPvpRematch = Battle().isPvPExact() || (!Battle().isPvF() && isPastTutorial);
    // A bot never agrees, and a new arena calls for a new opponent.
    isRematchPossible_ = Battle().isPvF() || (Battle().isPvPExact() &&
                                              !DI::di().progressionSystem->newMilestoneUnlockAvailable());

    // Exactly one of the three shows: RematchButton if isPvF(), the group after an exact PvP match
    // or a later bot battle, and the plain play button otherwise.
    view_.pvpRematchGroup->SetActive(offersPvpRematch);
    view_.RematchButton->GetNode().SetActive(Battle().isPvF());
    view_.playButton->SetActive(!offersPvpRematch && !Battle().isPvF());
    view_.pvpRematchButton->onClick.Subscribe(this, &ResultScreenView::PVPRematch);
    view_.RematchButton->onClick.Subscribe(this, &ResultScreenView::OnRematchClicked);

    const int arena = DI::di().nakamaClient->oppMetaData.progress.arena;
    // An arena of -1 leaves the badge as it is; arena 0 selects index 1.
    if (Battle().isPvP() && arena != -1) view_.opponentBadge->SetIndex(arena + 1);

    EventsModel::SOLUTION_SHOWN.Subscribe(this, &ResultScreenView::OnSolutionShown);
    PVPEventsModel::ON_REMATCH_REQUEST_RECEIVED.Subscribe(this, &ResultScreenView::OnRematchRequestReceived);
    PVPEventsModel::ON_REMATCH_RESPONSE_RECEIVED.Subscribe(this,
                                                           &ResultScreenView::OnRematchResponseReceived);
}

void ResultScreenView::PVPRematch() {
    OnButtonClicked(true);
    Run(setTouchBlockerInActive());
    // Done before the fee check, so a player short of coins is left with the play button and not a
    // second try at this one.
    WithdrawRematchButton();
    AnalyticsForButtonClick("rematch_button");
    if (!CheckEntryFee()) return;
    // Against a bot the flag is false from the start, so no request is sent and the banner plays
    // the refusal.
    if (isRematchPossible_) {
        AskAndWait();
    } else {
        banner_ = Run(ShowRematchRejectedBanner());
    }
}

void ResultScreenView::OnRematchClicked() {
    OnButtonClicked(true);
    WithdrawRematchButton();
    AnalyticsForButtonClick("rematch_button");
    AskAndWait();
}

void ResultScreenView::AskAndWait() {
    // Set before sending, because OnRematchResponseReceived drops an answer nobody waits for.
    isAnswerAwaited_ = true;
    SendRematchRequest();
    ShowRequestSentToaster();
    // Home and the solutions stay locked during the wait; OnRematchResponseReceived unlocks both,
    // whatever the answer.
    view_.homeButton->SetInteractable(false);
    view_.solutionsManager->DisableTriggerButton();
    EventsModel::ShowPopup.Raise(PopupType::REMATCH_SENT_AND_WAIT,
                                 PopupModels::RematchRequestSentAndWaitModel{
                                     getRematchRemainTime(), {this, &ResultScreenView::OnHomeButton}});
}

void ResultScreenView::OnRematchRequestReceived(const RelayRematchRequest& request) {
    // Before the screen's flow is stopped: a refusal leaves the screen as it was, a reward still waiting for
    // its claim.
    if (RefusesUnseen()) {
        // RefusesUnseen tests this flag first, so later requests on this screen are refused as
        // well.
        isRematchPossible_ = false;
        return RejectRematch(false);
    }
    OnButtonClicked(false);
    WithdrawRematchButton();
    // The player who is asked waits too: after accepting, the new match id arrives through
    // OnRematchResponseReceived, as it does for the asker.
    isAnswerAwaited_ = true;
    const Action reject{this, [this] { RejectRematch(); }};
    EventsModel::ShowPopup.Raise(
        PopupType::REMATCH_REQUEST,
        PopupModels::RematchRequestModel{{this, &AcceptRematch}, reject, reject, request.remainTime});
}

// Winnings still on their way to the counter are the player's all the same. A question that a reward waiting
// for its claim would keep off the screen is answered at once, not when the asker gives up.
bool ResultScreenView::RefusesUnseen() const {
    const Economy::EconomyManager& wallet = *DI::di().economyManager;
    const Ref<PopupHandler> popups = Scenes::FindComponent<PopupHandler>();
    return !isRematchPossible_ || wallet.totalCoins() < wallet.GetBattleFee() ||
           view_.solutionsManager->isBusy() || (popups && !popups->WouldShow(PopupType::REMATCH_REQUEST));
}

void ResultScreenView::OnRematchResponseReceived(const RelayRematchResponse& response) {
    // The server tells both players, also the one who refused unseen: for that one nothing has changed.
    if (joining_.IsRunning() || !std::exchange(isAnswerAwaited_, false)) return;
    OnButtonClicked(true);
    view_.homeButton->SetInteractable(true);
    view_.solutionsManager->EnableTriggerButton();
    // An empty id is the refusal; any other id names the room to join.
    if (response.newMatchId.empty()) {
        // A banner still running would hide the new one early, at the end of its own three
        // seconds.
        banner_.Stop();
        banner_ = Run(ShowRematchRejectedBanner());
        return;
    }
    // Must precede LoadRematch, which takes the room and the difficulty from GameRuntimeData.
    GameRuntimeData::SetFriendlyMatchId(response.newMatchId, GameRuntimeData::friendlyMatchDifficulty(),
                                        Battle().isPvPExact());
    joining_ = Run(LoadRematch());
}

void ResultScreenView::OnSolutionShown() const {
    // Coins in the air would cross the board; they are counted all the same.
    DI::di().vFXManager->StopAllAnimations();
    if (Battle().isPvF()) view_.RematchButton->SetInteractable(false);
}

void ResultScreenView::SendRematchRequest() {
    Send(OpCode::REMATCH_REQUEST, true);
}

void ResultScreenView::DenyRematchRequest() {
    // Sent whether or not a request went out before, so the opponent learns that this player is
    // leaving. Outside PvP there is nobody to tell.
    if (Battle().isPvP()) Send(OpCode::REMATCH_REQUEST, false);
}

void ResultScreenView::AcceptRematch() {
    Send(OpCode::REMATCH_RESPONSE, true);
}

void ResultScreenView::RejectRematch(bool doVisualChanges) const {
    Send(OpCode::REMATCH_RESPONSE, false);
    // An unseen refusal passes false here and leaves the buttons as they were.
    if (doVisualChanges) WithdrawRematchButton();
}

void ResultScreenView::ShowRequestSentToaster() {
    EventsModel::SHOW_BOTTOM_TOASTER.Raise("Rematch request sent");
}

void ResultScreenView::WithdrawRematchButton() const {
    // In this mode the button stays visible but dead. In the others the ad offer and the rematch
    // group make way for the play button.
    if (Battle().isPvF()) return view_.RematchButton->SetInteractable(false);
    view_.watchAdButtonParent->SetActive(false);
    view_.pvpRematchGroup->SetActive(false);
    view_.playButton->SetActive(true);
}

float ResultScreenView::getRematchRemainTime() {
    const auto& init = PVPBattleDataManager::instance()->GetBattleInitData();
    // Without init data the wait falls back to 50 seconds.
    return init ? static_cast<float>(init->config.rematchDelay) : kDefaultRematchSeconds;
}

Task<> ResultScreenView::LoadRematch() {
    // Copied before the old match is left, and used again for STARTING_BATTLE after the join.
    const std::string room = GameRuntimeData::friendlyRoomId();
    Battle().OnGameExit();
    // Leaving now would strand the opponent in the new match.
    view_.touchBlocker->SetActive(true);
    // Until this returns, joining_ counts as running: further answers are dropped, and
    // setTouchBlockerInActive keeps the blocker on.
    const bool joined = co_await Battle().JoinFriendly(room, GameRuntimeData::friendlyMatchDifficulty());
    if (!joined) {
        // Or the next Play would try this room again.
        GameRuntimeData::ResetFriendlyMatchId();
        view_.touchBlocker->SetActive(false);
        banner_ = Run(ShowRematchRejectedBanner());
        co_return;
    }
    // Set only after a successful join, and before the matchmaking scene is loaded.
    Battle().isRematch = true;
    EventsModel::STARTING_BATTLE.Raise(room);
    AnalyticsLoadMatchMaking();
    Scenes::Load(SceneNameConstants::matchmaking);
}

void ResultScreenView::AnalyticsLoadMatchMaking() {
    AnalyticsProgressSaver& counters = *DI::di().analyticsProgressSaver;
    counters.SetChapterLevelCount(0);
    counters.SetChapterCount(CurrentBattleNumber());
    AnalyticsEventBuilders::BuildScreenEntry("match_making_screen").Send();
}

Task<> ResultScreenView::ShowRematchRejectedBanner() {
    // A bot takes a moment to think it over.
    if (!Battle().isPvP()) co_await Seconds(kBannerSeconds);
    view_.opponentBusyBanner->SetActive(true);
    co_await Seconds(kBannerSeconds);
    view_.opponentBusyBanner->SetActive(false);
}

// Swallows taps for a second while PVPRematch swaps the buttons, so that a double tap does not hit
// the one that takes its place.
Task<> ResultScreenView::setTouchBlockerInActive() {
    view_.touchBlocker->SetActive(true);
    co_await Seconds(1);
    // Not simply false: a join begun within that second needs the blocker to stay.
    view_.touchBlocker->SetActive(joining_.IsRunning());
}

}  // namespace torvik
