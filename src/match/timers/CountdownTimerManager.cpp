/*
 * Runs one side's clock from events and frames: a puzzle's start refills it and sets it counting,
 * OnFrame takes off the elapsed time and redraws, and running out stops it and raises an event.
 * Both sides share the code; view_.boolIsPlayerBar picks the events heard and whether ticking,
 * extra time and the low-time warning apply. The bar and the number are drawn from
 * floatSecondsLeft_, except while DepleteCountdown's drain animates them and leaves that field as
 * it was. The total has to be set before a refill, which copies it.
 */
#include "match/timers/CountdownTimerManager.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/device/HapticsManager.h"
#include "core/sound/Sounds.h"
#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/tween/Tween.h"
#include "match/config/BoosterConfigManager.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr Color greenColor = Color::Hex(0x41bb0c);
constexpr Color orangeColor = Color::Hex(0xf66f01);
constexpr Color redColor = Color::Hex(0xe70000);
constexpr Color grayColor = Color::Hex(0x6eabb8);
constexpr float kCheckInterval = 0.2F;
constexpr float kFullDrainSeconds = 2.9F;
constexpr float kRetryBonusSeconds = 0;
constexpr auto kTicking = "sfxTikTok";

// Halves go to the even neighbour.
int WholeSeconds(float seconds) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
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
        EventsModel::ON_OPP_USED_RETRY.Subscribe(this, &CountdownTimerManager::OnOppUsedRetry);
    }
    Log::Info(
        fmt::format("CountdownTimerManager :: Initialized :: boolIsPlayerBar = {}", view_.boolIsPlayerBar));
    view_.timeText->SetEnabled(false);
}

void CountdownTimerManager::OnFrame() {
    // The opponent's clock goes on counting in a no-timer match, behind its grey bar, and so still
    // reports when its time is up.
    if (!boolIsCountdownActive_ || (view_.boolIsPlayerBar && isNoTimerMatch_)) return;
    if (OndrixUtils::isGamePaused() && !keepsTheRefereesTime_) return;
    // The frame that reaches zero still draws it; the report comes on the next one. OnTimeUp then
    // clears boolIsCountdownActive_, so it is not repeated until the clock is resumed.
    if (floatSecondsLeft_ <= 0) return OnTimeUp();

    floatSecondsLeft_ = std::max(0.0F, floatSecondsLeft_ - Time::Delta());
    UpdateTimerText();
    UpdateTimerFill();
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
    EventsModel::HIDE_WARNING_BG.Raise();
}

// Compares rounded seconds, and runs about five times a second, so that a whole number is seen
// before it has passed. The extra-time event is therefore raised again while that second lasts.
// Below the threshold neither event is raised and the window stays as it is; above it, as after
// added time, it is closed.
void CountdownTimerManager::CheckThresholds() {
    lastTimeSinceChecked_ = 0;
    const int seconds = WholeSeconds(floatSecondsLeft_);
    if (seconds == Boosters().enableExtraTimeAtLast) EventsModel::ENABLE_EXTRA_TIME.Raise();
    if (seconds > Boosters().enableExtraTimeAtLast) EventsModel::DISABLE_EXTRA_TIME.Raise();

    const int warnAt = Boosters().lowTimeLeftWarningShowAtLast;
    // The flag makes each change of the warning raise one event. With warnAt at 5, a clock at 5.4
    // rounds to 5 and shows it, the seconds below leave it on, and added time that lifts the clock
    // to 9 hides it.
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
    if (isRetry) {
        if (view_.boolIsPlayerBar) AddBonusTime();
        return;
    }
    // The refill comes before the resume, so the first counted frame starts from the full total
    // and not from what the last puzzle left.
    RefillCountdownForNewPuzzle();
    view_.timeText->SetEnabled(!isNoTimerMatch_);
    ResumeCountdown();
    if (!view_.boolIsPlayerBar) EventsModel::BEGIN_OPP_SIMULATION.Raise();
}

void CountdownTimerManager::OnOpponentAnswer(bool isCorrect) {
    // In the early battles the match holds the answer back, and stops this clock when it lets it through.
    if (isCorrect && !FeatureSwitches().IsEarlyMatch(CurrentBattleNumber())) PauseCountdown();
}

void CountdownTimerManager::OnOppUsedRetry() {
    Log::Info(fmt::format("Timer :: OnOppUsedRetry before :: {:.3f}", floatSecondsLeft_));
    if (!keepsTheRefereesTime_) AddBonusTime();
    Log::Info(fmt::format("Timer :: OnOppUsedRetry After :: {:.3f}", floatSecondsLeft_));
}

// Caps the sum at the total and redraws the number alone; the bar follows on the next counted
// frame.
void CountdownTimerManager::AddBonusTime() {
    const auto log = [this](std::string_view what, float seconds) {
        Log::Info(fmt::format("CountdownTimerManager :: AddBonusTime :: {} :: {} = {}", GetNode().Name(),
                              what, seconds));
    };
    log("before", floatSecondsLeft_);
    log("bonusTime", kRetryBonusSeconds);
    floatSecondsLeft_ = std::min(floatSecondsLeft_ + kRetryBonusSeconds, floatTotalSeconds_);
    UpdateTimerText();
    log("after", floatSecondsLeft_);
}

void CountdownTimerManager::AddBonusTimeForPlayer(float seconds) {
    // Goes through the cap in SetRemainTime: 8 seconds left of 10, with 5 added, become 10.
    SetRemainTime(floatSecondsLeft_ + seconds);
}

// Keeps the seconds, so that ResumeCountdown goes on from them. The rim's running tween is killed
// first, or a second stop would leave two fades working on it.
void CountdownTimerManager::PauseCountdown() {
    boolIsCountdownActive_ = false;
    tween::Kill(view_.rim->GetNode());
    tween::Fade(*view_.rim, 0.2F, 1);
    if (view_.boolIsPlayerBar) {
        OndrixUtils::StopSoundFX(kTicking);
    } else {
        Log::Info("CountdownTimerManager :: PauseCountdown :: " + GetNode().Name());
    }
}

void CountdownTimerManager::ResumeCountdown() {
    boolIsCountdownActive_ = true;
    isTimeUp_ = false;
    if (view_.boolIsPlayerBar) OndrixUtils::PlaySoundFX(kTicking, true);
}

void CountdownTimerManager::SetRemainTime(float seconds) {
    // Negative input becomes 0, and the total is the upper limit. A drain still running from
    // DepleteCountdown is killed, since its next step would draw over the new time.
    floatSecondsLeft_ = seconds > 0 ? std::min(seconds, floatTotalSeconds_) : 0;
    tween::Kill(*this);
    UpdateTimerText();
    UpdateTimerFill();
}

void CountdownTimerManager::RefillCountdownForNewPuzzle() {
    isTimeUp_ = false;
    isWarningAnimPlaying_ = false;
    SetRemainTime(floatTotalSeconds_);
}

void CountdownTimerManager::SetForNoTimerMatch() {
    Log::Info("CountdownTimerManager :: SetForNoTimerMatch :: " + GetNode().Name());
    // Set before anything is drawn, because UpdateTimerFill returns early on it; otherwise the
    // next update would replace the grey with a time colour.
    isNoTimerMatch_ = true;
    view_.timeText->SetEnabled(false);
    FillForNoTimerMatch();
}

void CountdownTimerManager::FillForNoTimerMatch() {
    view_.timerFill->SetFill(1);
    view_.timerFill->SetColor(grayColor);
}

float CountdownTimerManager::DepleteCountdown() {
    Log::Info(fmt::format("CountdownTimerManager :: Total :: {}  :: Left :: {}", floatTotalSeconds_,
                          floatSecondsLeft_));
    if (!GetNode().IsActiveInTree() || floatTotalSeconds_ <= 0 || floatSecondsLeft_ <= 0) return 0;
    const float seconds = floatSecondsLeft_ * kFullDrainSeconds / floatTotalSeconds_;
    Log::Info(fmt::format("CountdownTimerManager :: DepleteCountdown :: {} :: {} :: {}", GetNode().Name(),
                          seconds, DelayConstants::delayBeforeCountdownDeletion));
    tween::Float(*this, floatSecondsLeft_, 0, seconds, {this, &CountdownTimerManager::ShowDrained})
        .SetEase(Ease::Linear)
        .SetDelay(DelayConstants::delayBeforeCountdownDeletion);
    return seconds;
}

Task<> CountdownTimerManager::PlayParticles(float takeTime, float offset) {
    // Zero is DepleteCountdown's answer when nothing drains; then the offset is not waited for
    // either.
    if (takeTime != 0) co_await Seconds(takeTime + offset);
}

void CountdownTimerManager::UpdateTimerText() {
    view_.timeText->SetText(std::to_string(WholeSeconds(floatSecondsLeft_)));
}

void CountdownTimerManager::UpdateTimerFill() {
    if (isNoTimerMatch_) return;
    const float fill = floatSecondsLeft_ / floatTotalSeconds_;
    // Low time is tested first and wins over the half-way colour. With a total of 10 and the
    // warning at 3, the bar is green at 6 seconds, orange at 5 and red at 3. Unlike
    // CheckThresholds, this compares the unrounded seconds.
    const bool isLow = floatSecondsLeft_ <= static_cast<float>(Boosters().lowTimeLeftWarningShowAtLast);
    view_.timerFill->SetFill(fill);
    view_.timerFill->SetColor(isLow ? redColor : fill <= 0.5F ? orangeColor : greenColor);
}

// Draws the tween's value, not floatSecondsLeft_, and keeps the bar's last colour.
void CountdownTimerManager::ShowDrained(float seconds) {
    view_.timeText->SetText(std::to_string(WholeSeconds(seconds)));
    view_.timerFill->SetFill(seconds / floatTotalSeconds_);
}

}  // namespace torvik
