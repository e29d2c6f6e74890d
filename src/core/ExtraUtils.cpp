#include "core/ExtraUtils.h"

#include <fmt/format.h>

#include "core/CurrentBattle.h"
#include "core/DI.h"
#include "core/EnvManager.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/OfflineReason.h"
#include "core/StartUpJourney.h"
#include "core/popups/PopupModels.h"
#include "core/sound/Sounds.h"
#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "platform/device/Device.h"

namespace torvik {
namespace {

constexpr float PING_TIMEOUT = 2;
constexpr float EXTRA_BUFFER_BEFORE_KICKOUT = 5;
constexpr float DEFAULT_KICKOUT_DELAY = 30;
constexpr float kPopupDelay = 1;
constexpr Color kOnline{0, 1, 0, 1};
constexpr Color kOffline{1, 0, 0, 1};

// Asked while the battle that is to be left is in place.
float KickOutDelay() {
    const auto battle = DI::di().currentBattle;
    const auto delay = battle ? battle->PlayerOfflineDelay() : std::nullopt;
    return delay.value_or(DEFAULT_KICKOUT_DELAY) + EXTRA_BUFFER_BEFORE_KICKOUT;
}

bool HasJourneyBegun() {
    return DI::di().IsPrerequisitesReady() && DI::di().startUpJourney->isReady();
}

// Before the journey is made nothing listens for where to go next.
void RetryStartUp() {
    if (const auto journey = DI::di().startUpJourney) journey->RetryStartUp();
}

// While a game-server battle is in place, the journey would execute that battle again instead of the lobby.
void LeaveForLobby() {
    if (const auto battle = DI::di().currentBattle; battle && battle->isNakamaGame()) battle->OnGameExit();
    if (const auto journey = DI::di().startUpJourney) journey->GoToLobby();
}

void LogRetryPressed() {
    Logger::PrintFlowLog("ExtraUtils :: ShowPopupOnInternetIssue :: Popup :: Okay button clicked",
                         Logger::popupColor);
}

// The popup finds the reason itself, each time it shows.
void ShowOfflinePopup(Action onRetry) {
    EventsModel::ShowPopup.Raise(
        PopupType::NO_NETWORK,
        PopupModels::OfflinePopupModel{.onRetryClick = std::move(onRetry), .retryText = "Try Again"});
}

}  // namespace

void ExtraUtils::OnCreated() {
    if (DI::di().extraUtils) return GetNode().Destroy();
    DI::di().SetExtraUtils(this);
    EventsModel::SHOW_NO_INTERNET_POPUP.Subscribe(this, &ExtraUtils::ShowNoInternetPopup);
    EventsModel::SHOW_NATIVE_TOASTER.Subscribe(this, &ExtraUtils::ShowToast);
    EventsModel::ON_INTERNET_LOST.Subscribe(this, &ExtraUtils::OnInternetLost);
    EventsModel::ON_INTERNET_RESTORED.Subscribe(this, &ExtraUtils::OnInternetRestored);
}

void ExtraUtils::OnStarted() {
    DI::di().WhenPrerequisitesReady({this, &ExtraUtils::AllPreRequisitesReady});
}

void ExtraUtils::OnFrame() {
    if (!isRunning_) return;
    if (!EnvManager::isEnvProd()) view_.onlineStatusImage->SetColor(isConnected_ ? kOnline : kOffline);
    timeSinceLastCheck_ += Time::RealDelta();
    if (timeSinceLastCheck_ >= PING_TIMEOUT) CheckInternet();
}

bool ExtraUtils::IsNetworkConnected() {
    if (const auto watchdog = DI::di().extraUtils) watchdog->CheckInternet();
    const bool connected = isConnected();
    Logger::PrintInfoLog(fmt::format("ExtraUtils :: IsInternetConnected :: {}", Logger::NameOf(connected)));
    if (!connected) EventsModel::SHOW_NO_INTERNET_POPUP.Raise();
    return connected;
}

bool ExtraUtils::isConnected() {
    const auto watchdog = DI::di().extraUtils;
    return watchdog ? watchdog->isConnected_ : Platform::Current().reachability->IsReachable();
}

bool ExtraUtils::isDisconnectionActive() {
    const auto watchdog = DI::di().extraUtils;
    return watchdog && watchdog->isPopupActive_;
}

// The state changes before the event is raised, so that a handler which tests again does not raise it twice.
// A server that the game refuses is as good as none.
void ExtraUtils::CheckInternet() {
    timeSinceLastCheck_ = 0;
    const bool isReachable = Platform::Current().reachability->IsReachable() && !IsServerRefused();
    if (isReachable == isConnected_) return;
    if (isConnected_) {
        Logger::PrintInfoLog("CheckInternet :: lost connection");
        isConnected_ = false;
        EventsModel::ON_INTERNET_LOST.Raise();
    } else if (!std::exchange(skippedFirst_, true)) {
        Logger::PrintInfoLog("CheckInternet :: skipping first check");
    } else {
        Logger::PrintInfoLog("CheckInternet :: Skipped first :: Now restoring");
        isConnected_ = true;
        EventsModel::ON_INTERNET_RESTORED.Raise();
    }
}

void ExtraUtils::OnInternetLost() {
    // During start-up there is no game to pause, and the step that noticed asks for its own popup.
    if (!isRunning_) return;
    const auto battle = DI::di().currentBattle;
    if (battle && (battle->isPvB() || battle->isTutorial())) return;
    // A refused server will not come back by waiting: the game goes on, and what needs the server says why.
    if (!IsServerRefused()) ShowNoNetworkPopup();
    if (battle && battle->isPvP()) kickOut_ = Run(WaitAndKickOutToLobby());
}

void ExtraUtils::OnInternetRestored() {
    pendingPause_.Stop();
    kickOut_.Stop();
    RemoveLoadingPanel();
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::Offline, false);
    // The popup just closed was the only way on from the splash.
    if (isRunning_ && !HasJourneyBegun()) RetryStartUp();
}

Routine ExtraUtils::ShowNoNetworkPopup() {
    isPopupActive_ = true;
    if (!pendingPause_.IsRunning()) pendingPause_ = Run(PauseUntilRestored());
    return pendingPause_;
}

Task<> ExtraUtils::PauseUntilRestored() {
    co_await Seconds(kPopupDelay);
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::Offline, true);
    ShowOfflinePopup({this, [this] {
                          LogRetryPressed();
                          if (isConnected_) return OnInternetRestored();
                          if (IsServerRefused()) return GoOnRefused();
                          ShowLoadingPanel();
                      }});
}

// The server went from lost to refused while the popup was up: nothing to wait for.
void ExtraUtils::GoOnRefused() {
    isPopupActive_ = false;
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::Offline, false);
}

Task<> ExtraUtils::WaitAndKickOutToLobby() {
    co_await Seconds(KickOutDelay());
    // Its silence may have ended the battle meanwhile, and what was said of that must stay on screen.
    if (const auto battle = DI::di().currentBattle; !battle || !battle->isPvP()) co_return;
    Logger::PrintInfoLog("CheckInternet :: Kicking out to lobby");
    RemoveLoadingPanel();
    LeaveForLobby();
    co_await Seconds(0.5F);
    if (!IsServerRefused()) ShowNoNetworkPopup();
}

void ExtraUtils::ShowNoInternetPopup() {
    Logger::PrintInfoLog("ExtraUtils :: ShowNoInternetPopup :: Begin show popup");
    isPopupActive_ = true;
    if (!pendingRetry_.IsRunning()) pendingRetry_ = Run(OfferRetry());
}

Task<> ExtraUtils::OfferRetry() {
    co_await Seconds(kPopupDelay);
    ShowOfflinePopup({this, &ExtraUtils::RetryJourney});
}

void ExtraUtils::RetryJourney() {
    isPopupActive_ = false;
    LogRetryPressed();
    if (HasJourneyBegun()) return LeaveForLobby();
    // Nothing polls during start-up, and the first return takes two tests: this is the first of them.
    if (!isRunning_) CheckInternet();
    RetryStartUp();
}

void ExtraUtils::ShowLoadingPanel() const {
    view_.loadingPanel->SetActive(true);
}

void ExtraUtils::RemoveLoadingPanel() {
    // Only its own: a notice or a reward that stands in front of it must stay until it is answered.
    EventsModel::CLOSE_POPUP_OF.Raise(PopupType::NO_NETWORK);
    isPopupActive_ = false;
    view_.loadingPanel->SetActive(false);
}

void ExtraUtils::ShowToast(const std::string& message) const {
    Logger::PrintInfoLog("ExtraUtils :: ShowToast :: " + message);
    view_.showToast(message);
}

}  // namespace torvik
