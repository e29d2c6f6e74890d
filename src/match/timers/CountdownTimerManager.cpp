#include "match/timers/CountdownTimerManager.h"

#include <fmt/format.h>

#include "companions/boosters/BoosterConfigManager.h"
#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/device/HapticsManager.h"
#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/tween/Tween.h"
#include "online/battle/PVPGameManager.h"
#include "support/Log.h"
#include "ui/sound/Sounds.h"

namespace torvik {
namespace {

constexpr Color kGreen = Color::Hex(0x41bb0c);
constexpr Color kOrange = Color::Hex(0xf66f01);
constexpr Color kRed = Color::Hex(0xe70000);
constexpr Color kGray = Color::Hex(0x6eabb8);
constexpr float kCheckInterval = 0.2F;
constexpr float kFullDrainSeconds = 2.9F;
constexpr auto kTicking = "sfxTikTok";

// Halves go to the even neighbour.
int WholeSeconds(float seconds) {
    return static_cast<int>(std::nearbyint(seconds));
}

const BoosterConfigModel& Boosters() {
    return DI::di().boosterConfigManager->boosterConfigModel;
}

}  // namespace

void CountdownTimerManager::OnCreated() {
    EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Subscribe(this, &CountdownTimerManager::OnPuzzleStarted);
    if (view_.boolIsPlayerBar) {
        EventsModel::ON_PLAYER_USED_EXTRA_TIME.Subscribe(this, &CountdownTimerManager::AddBonusTimeForPlayer);
    } else {
        EventsModel::OPPONENT_ANSWER.Subscribe(this, &CountdownTimerManager::OnOpponentAnswer);
    }
    Log::Info(fmt::format("CountdownTimerManager :: Initialized :: boolIsPlayerBar = {}", view_.boolIsPlayerBar));
    view_.timeText->SetEnabled(false);
}

void CountdownTimerManager::OnFrame() {
    if (!boolIsCountdownActive_ || (view_.boolIsPlayerBar && isNoTimerMatch_)) return;
    if (OndrixUtils::isGamePaused() && !DI::di().pvpGameManager->isPvP()) return;
    if (floatSecondsLeft_ <= 0) return OnTimeUp();

    floatSecondsLeft_ = std::max(0.0F, floatSecondsLeft_ - Time::Delta());
    Show(floatSecondsLeft_);
    if (!view_.boolIsPlayerBar) return;
    if (floatSecondsLeft_ > 2.9F && floatSecondsLeft_ <= 3) EventsModel::Vibrate.Raise(HapticType::HeartBeat);
    lastTimeSinceChecked_ += Time::Delta();
    if (lastTimeSinceChecked_ >= kCheckInterval) CheckThresholds();
}

void CountdownTimerManager::OnTimeUp() {
    Log::Info("CountdownTimerManager :: Time up :: " + GetNode().Name());
    isTimeUp_ = true;
    boolIsCountdownActive_ = false;
    EventsModel::PlayerTimeDepletedEvent.Raise(view_.boolIsPlayerBar ? "player" : "opp");
    if (view_.boolIsPlayerBar) EventsModel::HIDE_WARNING_BG.Raise();
}

void CountdownTimerManager::CheckThresholds() {
    lastTimeSinceChecked_ = 0;
    const int seconds = WholeSeconds(floatSecondsLeft_);
    if (seconds == Boosters().enableExtraTimeAtLast) EventsModel::ENABLE_EXTRA_TIME.Raise();
    if (seconds > Boosters().enableExtraTimeAtLast) EventsModel::DISABLE_EXTRA_TIME.Raise();

    const int warnAt = Boosters().lowTimeLeftWarningShowAtLast;
    if (isWarningAnimPlaying_ ? seconds > warnAt : seconds == warnAt) {
        isWarningAnimPlaying_ = !isWarningAnimPlaying_;
        (isWarningAnimPlaying_ ? EventsModel::SHOW_WARNING_BG : EventsModel::HIDE_WARNING_BG).Raise();
    }
}

void CountdownTimerManager::OnPuzzleStarted(int puzzleNumber, int moveCounter, bool isRetry) {
    Log::Info(fmt::format(
        "CountdownTimerManager :: OnPuzzleStarted :: puzzleNumber = {} :: moveCounter = {} :: isRetry = {}",
        puzzleNumber, moveCounter, isRetry));
    // A retry goes on with the seconds that were left.
    if (isRetry) return;
    RefillCountdownForNewPuzzle();
    ResumeCountdown();
    if (!view_.boolIsPlayerBar) EventsModel::BEGIN_OPP_SIMULATION.Raise();
}

void CountdownTimerManager::OnOpponentAnswer(bool isCorrect) {
    // In the early battles the match holds the answer back, and stops this clock when it lets it through.
    if (isCorrect && !FeatureSwitches().IsEarlyMatch(CurrentBattleNumber())) PauseCountdown();
}

void CountdownTimerManager::AddBonusTimeForPlayer(float seconds) {
    SetRemainTime(floatSecondsLeft_ + seconds);
}

void CountdownTimerManager::PauseCountdown() {
    boolIsCountdownActive_ = false;
    tween::Kill(view_.track->GetNode());
    tween::Fade(*view_.track, 0.2F, 1);
    if (view_.boolIsPlayerBar) {
        OndrixUtils::StopSoundFX(kTicking);
    } else {
        Log::Info("CountdownTimerManager :: PauseCountdown :: " + GetNode().Name());
    }
}

void CountdownTimerManager::ResumeCountdown() {
    boolIsCountdownActive_ = true;
    isTimeUp_ = false;
    Undim();
    if (view_.boolIsPlayerBar) OndrixUtils::PlaySoundFX(kTicking, true);
}

void CountdownTimerManager::SetRemainTime(float seconds) {
    floatSecondsLeft_ = seconds > 0 ? std::min(seconds, floatTotalSeconds_) : 0;
    tween::Kill(*this);
    Show(floatSecondsLeft_);
}

void CountdownTimerManager::RefillCountdownForNewPuzzle() {
    isTimeUp_ = false;
    isWarningAnimPlaying_ = false;
    SetRemainTime(floatTotalSeconds_);
    Undim();
    view_.timeText->SetEnabled(!isNoTimerMatch_);
}

void CountdownTimerManager::SetForNoTimerMatch() {
    Log::Info("CountdownTimerManager :: SetForNoTimerMatch :: " + GetNode().Name());
    isNoTimerMatch_ = true;
    view_.timeText->SetEnabled(false);
    view_.timerFill->SetFill(1);
    view_.timerFill->SetColor(kGray);
}

float CountdownTimerManager::DepleteCountdown() {
    Log::Info(fmt::format("CountdownTimerManager :: Total :: {}  :: Left :: {}", floatTotalSeconds_,
                          floatSecondsLeft_));
    if (floatSecondsLeft_ <= 0) return 0;
    const float seconds = floatSecondsLeft_ * kFullDrainSeconds / floatTotalSeconds_;
    tween::Float(*this, floatSecondsLeft_, 0, seconds, {this, &CountdownTimerManager::ShowLength})
        .SetEase(Ease::Linear)
        .SetDelay(DelayConstants::delayBeforeCountdownDeletion);
    return seconds;
}

void CountdownTimerManager::Undim() {
    tween::Kill(view_.track->GetNode());
    view_.track->SetAlpha(1);
}

void CountdownTimerManager::Show(float seconds) {
    if (isNoTimerMatch_) return;
    ShowLength(seconds);
    const bool isLow = seconds <= static_cast<float>(Boosters().lowTimeLeftWarningShowAtLast);
    view_.timerFill->SetColor(isLow ? kRed : view_.timerFill->Fill() <= 0.5F ? kOrange : kGreen);
}

void CountdownTimerManager::ShowLength(float seconds) {
    view_.timeText->SetText(std::to_string(WholeSeconds(seconds)));
    view_.timerFill->SetFill(seconds / floatTotalSeconds_);
}

}  // namespace torvik
