/*
 * Replays an award that the model already holds, using its own copies of the XP and level. Show
 * alternates CountUp and LevelUp until remainingXp_ is spent, and Finish then opens the screen to
 * a tap or a timeout. Both endings go through Close, which raises the event once.
 */
#include "lobby/xp/XPSystemUIScreen.h"

#include <fmt/format.h>

#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/sound/Sounds.h"
#include "engine/tween/Tween.h"
#include "match/journey/JourneyProgress.h"

namespace torvik {
namespace {

constexpr float kSecondsPerPoint = 0.05F;
constexpr float kFadeSeconds = 0.45F;

}  // namespace

void XPSystemUIScreen::OnStarted() {
    const XpModel& model = OndrixUtils::Journey().xpModel;
    const LatestXpProgressInfo& latestXpProgress = model.progressInfo();
    // A fromLevel of 0 means no award to replay, so the screen shows the model's present values.
    const bool wasAwarded = latestXpProgress.fromLevel > 0;
    currXp_ = wasAwarded ? latestXpProgress.fromXp : model.Xp();
    currLevel_ = wasAwarded ? latestXpProgress.fromLevel : model.Level();
    view_.tapArea->SetInteractable(false);
    view_.tapArea->onClick.Subscribe(this, [this] { Close("XPSystemUIScreen: click"); });
    Run(Show(latestXpProgress.awardedXp));
}

Task<> XPSystemUIScreen::Show(int awardedXp) {
    OndrixUtils::StopAllSoundFX(true);
    view_.goTapToContinueText->SetOpacity(0);
    view_.goLevelUpCelebration->SetOpacity(0);
    view_.goCaptionText->GetNode().SetOpacity(0);
    view_.goCaptionText->SetText(awardedXp);
    UpdateElements();
    MoveBar(0.1F);

    remainingXp_ = awardedXp;
    if (remainingXp_ > 0) {
        co_await CountUp(1.1F);
        // CountUp stops at a full level or a spent award. From 90 of 100 with 25 awarded, it
        // counts 10, levels up, then counts 15. An award that exactly fills the level still brings
        // the celebration.
        while (currXp_ >= Threshold()) {
            co_await LevelUp();
            co_await CountUp(0.1F);
        }
        OndrixUtils::StopAllSoundFX();
        tween::Fade(view_.goCaptionText->GetNode(), 1, kFadeSeconds);
    }
    co_await Finish();
}

// Until the award is spent or the level is full.
Task<> XPSystemUIScreen::CountUp(float delay) {
    Node& bar = view_.goProgressBar->GetNode();
    // After a level-up this drops the bar back to 0, and it stays hidden through the delay.
    view_.goProgressBar->SetValue(static_cast<float>(currXp_));
    bar.SetOpacity(0);
    view_.goProgressMetric->GetNode().SetOpacity(0);
    co_await Seconds(delay);
    bar.SetOpacity(1);
    view_.goProgressMetric->GetNode().SetOpacity(1);

    OndrixUtils::PlaySoundFX("sfxAddingXPPoints");
    while (remainingXp_ > 0 && currXp_ < Threshold()) {
        co_await Seconds(kSecondsPerPoint);
        --remainingXp_;
        ++currXp_;
        UpdateElements();
        MoveBar(kSecondsPerPoint);
    }
}

Task<> XPSystemUIScreen::LevelUp() {
    Logger::PrintFlowLog(fmt::format("Begin level up from level={}", currLevel_), Logger::XpColor);
    // Nothing is lost here: points beyond the old level are still in remainingXp_.
    currXp_ = 0;
    currLevel_ = std::min(currLevel_ + 1, XpModel::kTopLevel);
    OndrixUtils::StopAllSoundFX();
    co_await Seconds(0.4F);

    Node& celebration = view_.goLevelUpCelebration->SetOpacity(1);
    tween::PunchScale(celebration, {2.3F, 2.3F}, 1.1F, 1);
    tween::Fade(celebration, 0, 0.3F).SetDelay(1.4F);
    OndrixUtils::PlaySoundFX("sfxXPLevelUpSound");
    // The level number changes with the celebration; the metric and the bar's range follow 0.6
    // seconds later.
    view_.goXPLevelReadoutText->SetText(currLevel_);
    co_await Seconds(0.6F);
    UpdateElements();
}

Task<> XPSystemUIScreen::Finish() {
    tween::Fade(view_.goTapToContinueText, 1, kFadeSeconds);
    tween::PunchScale(view_.goTapToContinueText, {1.02F, 1.02F}, 1.1F, 2, 0.95F).SetDelay(kFadeSeconds);
    // Lasts as long as the prompt's fade and punch together, 0.45 + 1.1 seconds, so taps count
    // only once it has settled.
    co_await Seconds(1.55F);
    view_.tapArea->SetInteractable(true);
    co_await Seconds(10.5F);
    Close("XPSystemUIScreen: timeout");
}

int XPSystemUIScreen::Threshold() const {
    return OndrixUtils::Journey().xpModel.GetMaxXpInLevel(currLevel_);
}

void XPSystemUIScreen::UpdateElements() const {
    view_.goProgressMetric->SetText(fmt::format("{}/{}", currXp_, Threshold()));
    view_.goProgressBar->SetRange(0, static_cast<float>(Threshold()));
    view_.goXPLevelReadoutText->SetText(currLevel_);
}

void XPSystemUIScreen::MoveBar(float seconds) {
    Slider& bar = view_.goProgressBar;
    // Starts from where the bar stands now, so an unfinished earlier move does not make it jump.
    tween::Float(bar, bar.Value(), static_cast<float>(currXp_), seconds, {&bar, &Slider::SetValue});
}

void XPSystemUIScreen::Close(const std::string& how) {
    view_.tapArea->SetInteractable(false);
    // Close does not stop Finish, whose timeout may still call it after a tap; the flag lets just
    // the first call raise the event.
    if (!std::exchange(unloadingStarted_, true)) EventsModel::HideExpProgressEvent.Raise(how);
}

}  // namespace torvik
