/*
 * Decides when each of the three boosters may be used in a battle. Event handlers record the
 * course of the puzzle in a few flags, and the CheckAndChange methods work out each button's look
 * afresh from those flags, the cooldowns and the unlock rules. A handler therefore changes the
 * flags and hides the hints first, and refreshes the buttons last. The frame update does the same
 * for what no event reports: a cooldown that ends, or a clock that has almost run out.
 */
#include "companions/boosters/BoosterManager.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/Logger.h"
#include "core/config/FeatureSwitchManager.h"
#include "economy/config/ServerEconomyManager.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/config/BoosterConfigManager.h"
#include "match/timers/CountdownTimerManager.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPGameManager.h"
#include "ui/layout/UIElement.h"

namespace torvik {
namespace {

using Logger::NameOf;

// With less than this on the clock a booster would be paid for and come too late.
constexpr float kAlmostTimeOut = 0.35F;

void TellOfOpponent(bool isOffered, const std::string& toast) {
    if (isOffered) EventsModel::SHOW_SLIDING_TOASTER.Raise(toast);
}

}  // namespace

const BoosterConfigModel& BoosterManager::Config() {
    return DI::di().boosterConfigManager->boosterConfigModel;
}

bool BoosterManager::IsFreeMatch() {
    return FeatureSwitches().IsFreeMatch(CurrentBattleNumber());
}

// The arena index counts from 0 and the configured arena from 1: at index 1 a booster set for
// arena 2 is unlocked, and one set for arena 3 is not. Without a match manager nothing is
// unlocked, which lets IsHintsUnlocked use the manager after this test.
bool BoosterManager::IsUnlocked(bool isSwitchedOn, int firstArena) const {
    return view_.torvikMatchManager && isSwitchedOn && currentArena_ + 1 >= firstArena;
}

bool BoosterManager::IsHintsUnlocked() const {
    return IsUnlocked(FeatureSwitches().hintsEnabled, Config().hintUnlockedAtArena) &&
           !view_.torvikMatchManager->IsCoinsCollectMode();
}

bool BoosterManager::IsRetryUnlocked() const {
    return IsUnlocked(FeatureSwitches().retryEnabled, Config().retryUnlockedAtArena);
}

bool BoosterManager::IsExtraTimeUnlocked() const {
    return IsUnlocked(FeatureSwitches().extraTimeEnabled, Config().extraTimeUnlockedAtArena);
}

void BoosterManager::OnStarted() {
    Listen();
    ShowPanel(false);
    // Every unlock test reads this, so it has to be set before the log line and the first refresh
    // below.
    currentArena_ = DI::di().serverEconomyManager->GetMSIndex(GameRuntimeData::currBigMSkey());
    Logger::PrintInfoLog(fmt::format(
        " BoosterManager :: currentArena ::  {} :: Hints :: {} :: Retries :: {} :: ExtraTime :: {}",
        currentArena_, NameOf(IsHintsUnlocked()), NameOf(IsRetryUnlocked()), NameOf(IsExtraTimeUnlocked())));
    SetCostForBoosters();
    RefreshButtons();
    Run(ShowExtraTimeAmount());
}

void BoosterManager::Listen() {
    using Bus = EventsModel;
    Bus::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Subscribe(this,
                                                     &BoosterManager::OnPuzzleStartedAfterServerResponse);
    Bus::PUZZLE_ENDED_FOR_PLAYER.Subscribe(this, &BoosterManager::OnPuzzleEnded);
    Bus::GAME_END_BEGIN_ON_PLAYER_WIN.Subscribe(this, &BoosterManager::OnGameEndBeginOnPlayerWin);
    Bus::GAME_END_BEGIN_ON_PLAYER_LOSE.Subscribe(this, &BoosterManager::OnGameEndBeginOnPlayerLose);
    Bus::PLAYER_MOVE_REGISTERED.Subscribe(this, &BoosterManager::OnPlayerMoveRegister);
    Bus::ENABLE_EXTRA_TIME.Subscribe(this, &BoosterManager::EnableExtraTime);
    Bus::DISABLE_EXTRA_TIME.Subscribe(this, &BoosterManager::DisableExtraTime);
    // What was bought in mid-battle takes the place of the price.
    Bus::OOC_HINT_IAP_CLAIMED.Subscribe(this, &BoosterManager::OnOfferPaidFor);
    Bus::OOC_RETRY_IAP_CLAIMED.Subscribe(this, &BoosterManager::OnOfferPaidFor);

    // A player who has not unlocked a booster is not told that the opponent used it.
    Bus::ON_OPP_USED_HINT.Subscribe(this, [this] { TellOfOpponent(IsHintsUnlocked(), "opp_used_hint"); });
    Bus::ON_OPP_USED_RETRY.Subscribe(this, [this] { TellOfOpponent(IsRetryUnlocked(), "opp_used_retry"); });
    Bus::ON_OPP_USED_EXTRA_TIME.Subscribe(
        this, [this] { TellOfOpponent(IsExtraTimeUnlocked(), "opp_used_extraTime"); });

    view_.hintCostPanel->GetButton().onClick.Subscribe(this, &BoosterManager::OnHintButtonClicked);
    view_.retryCostPanel->GetButton().onClick.Subscribe(this, &BoosterManager::OnRetryButtonClicked);
    view_.extraTimeCostPanel->GetButton().onClick.Subscribe(this, &BoosterManager::OnExtraTimeButtonClicked);
}

void BoosterManager::OnFrame() {
    UpdateHintCooldown();
    // Update is true only in the frame in which the wait ends, so the button is refreshed once and
    // not in every frame.
    if (view_.retryCooldown->Update()) CheckAndChangeRetryButtonState();
    CheckForAlmostTimeOut();
}

// The configured amount holds at first. In a live battle the server's amount replaces it once the
// battle's opening data has been processed, and the label is not written until then.
Task<> BoosterManager::ShowExtraTimeAmount() {
    extraTimeForBooster_ = Config().extraTimeDelay;
    if (DI::di().pvpGameManager->isPvP()) {
        const auto battle = PVPBattleDataManager::instance();
        // The data read on the next line is there only after this wait.
        co_await Until([battle] { return battle->isInitProcessed(); });
        extraTimeForBooster_ = battle->GetBattleInitData().value().config.extraTimeOnBooster;
    }
    view_.extraTimeCostPanel->SetAdditionalText(fmt::format("+{}s", extraTimeForBooster_));
}

void BoosterManager::OnPuzzleStartedAfterServerResponse(int puzzleNumber, int moveCounter, bool isRetry) {
    puzzleNumber_ = puzzleNumber;
    playerMoveCounter_ = moveCounter;
    isPuzzleOngoing_ = true;
    isPuzzleEndBegan_ = wasLastMoveCorrect_ = false;
    // A retry is the same puzzle again, so extra time that was used before it stays used.
    if (!isRetry) isExtraTimeEnabled_ = isExtraTimeUsed_ = false;

    ShowPanel(IsBoostersUnlocked());
    // Closes a hint left over from the last puzzle before a new pair is chosen. If one was
    // showing, its cooldown carries over into this puzzle.
    HideHints();
    if (IsHintsUnlocked()) MakeReadyOnNewPuzzle();
    RefreshButtons();
}

void BoosterManager::OnPlayerMoveRegister(int moveCounter) {
    playerMoveCounter_ = moveCounter;
    // Goes before the refresh, so that the hint button already finds the cooldown running and is
    // disabled.
    HideHints();
    CheckForAlmostTimeOut();
    RefreshButtons();
}

void BoosterManager::OnGameEndBeginOnPlayerWin() {
    // The correct last move closes retry and extra time, and the begun end closes the hint, though
    // the puzzle still counts as ongoing until OnPuzzleEnded.
    isPuzzleEndBegan_ = wasLastMoveCorrect_ = true;
    isExtraTimeEnabled_ = false;
    HideHints();
    RefreshButtons();
}

void BoosterManager::OnGameEndBeginOnPlayerLose() {
    isPuzzleEndBegan_ = true;
    // Keeps retry open: after a wrong move the puzzle is still ongoing, so the button can be
    // enabled until the puzzle ends or the clock almost runs out.
    wasLastMoveCorrect_ = false;
    HideHints();
    RefreshButtons();
}

void BoosterManager::OnPuzzleEnded() {
    isPuzzleOngoing_ = false;
    HideHints();
    RefreshButtons();
}

void BoosterManager::CheckForAlmostTimeOut() {
    if (!isPuzzleOngoing_ || !view_.torvikMatchManager) return;
    try {
        // At 0.36 s left this returns; at 0.35 s it goes on and closes the boosters.
        if (view_.torvikMatchManager->PlayerCountdown().floatSecondsLeft() > kAlmostTimeOut) return;
    } catch (const std::exception& error) {
        // A clock that cannot be read closes nothing: the puzzle stays ongoing and the next frame
        // tries again.
        return Logger::PrintError(fmt::format("ERROR :: CheckForAlmostTimeOut {}", error.what()));
    }
    // All three buttons need this flag, so clearing it disables them together. It also makes the
    // later calls return at the top, so the refresh runs once.
    isPuzzleOngoing_ = false;
    RefreshButtons();
}

void BoosterManager::EnableExtraTime() {
    // Does not bring back extra time that was already used, since the button tests
    // isExtraTimeUsed_ as well.
    isExtraTimeEnabled_ = true;
    CheckAndChangeExtraTimeButtonState();
}

void BoosterManager::DisableExtraTime() {
    isExtraTimeEnabled_ = false;
    CheckAndChangeExtraTimeButtonState();
}

// It vanishes at once and sinks unseen, so that it rises when it is next shown.
void BoosterManager::ShowPanel(bool shown) {
    view_.boosterPanel->rect().SetActive(shown);
    shown ? view_.boosterPanel->Show() : view_.boosterPanel->Hide();
}

void BoosterManager::RefreshButtons() {
    CheckAndChangeHintButtonState();
    CheckAndChangeRetryButtonState();
    CheckAndChangeExtraTimeButtonState();
}

void BoosterManager::CheckAndChangeHintButtonState() {
    const bool canShow = IsHintsUnlocked();
    const bool isCoolingDown = view_.hintCooldown->IsRunning();
    Logger::PrintInfoLog(fmt::format(
        "Booster :: CheckAndChangeHintButtonState :: canShow = {} :: isCooldownActive = {} :: "
        "isHintShowing = {} :: isPuzzleEndBegan = {}",
        NameOf(canShow), NameOf(isCoolingDown), NameOf(isHintShowing_), NameOf(isPuzzleEndBegan_)));

    BoosterButtonHelper& button = view_.hintCostPanel;
    button.GetNode().SetActive(canShow);
    // Tested before the showing hint, so a hint still on the board when the clock has almost run
    // out leaves the button disabled, not activated.
    if (isCoolingDown || isPuzzleEndBegan_ || !isPuzzleOngoing_) {
        button.SetDisabled();
    } else if (isHintShowing_) {
        button.SetActivated();
    } else {
        button.SetEnabled();
    }
}

void BoosterManager::CheckAndChangeRetryButtonState() {
    BoosterButtonHelper& button = view_.retryCostPanel;
    button.GetNode().SetActive(IsRetryUnlocked());
    // There is nothing to retry before the first move, when the counter is 0, or after a winning
    // one.
    if (isPuzzleOngoing_ && playerMoveCounter_ != 0 && !wasLastMoveCorrect_ &&
        !view_.retryCooldown->IsRunning()) {
        button.SetEnabled();
        // Follows SetEnabled, which leaves the hand as it was. SetDisabled takes it away by
        // itself.
        button.ShowHandPointer(IsFreeMatch());
    } else {
        button.SetDisabled();
    }
}

// The first free match teaches the other two boosters, and the last one teaches this.
void BoosterManager::CheckAndChangeExtraTimeButtonState() {
    const int battle = CurrentBattleNumber();
    BoosterButtonHelper& button = view_.extraTimeCostPanel;
    // With free matches from battle 1 to 3, the button is hidden in battle 1, shown without the
    // hand in battle 2, and pointed at in battle 3 once it is enabled.
    button.GetNode().SetActive(IsExtraTimeUnlocked() && battle != FeatureSwitches().freeMatchesStart);
    if (isPuzzleOngoing_ && isExtraTimeEnabled_ && !isExtraTimeUsed_ && !wasLastMoveCorrect_) {
        button.SetEnabled();
        button.ShowHandPointer(battle == FeatureSwitches().freeMatchesEnd);
    } else {
        button.SetDisabled();
    }
}

}  // namespace torvik
