/*
 * Once the multiplier item's animation completes, compares the puzzle and battle numbers with the
 * configured ones and, if both match, shows a panel while the game is paused. ShowFTUE fills
 * prevTimeScale_ and Resume empties it, so a value there means that a pause has still to be
 * undone.
 */
#include "lobby/tutorial/MultiplierFtue.h"

#include "core/config/FeatureSwitchManager.h"
#include "core/sound/Sounds.h"
#include "engine/base/Time.h"
#include "match/battle/TorvikMatchManager.h"
#include "support/Log.h"
#include "ui/effects/AnimationHelper.h"

namespace torvik {
namespace {

constexpr float kLessonSeconds = 3.5F;

}  // namespace

void MultiplierFtue::OnCreated() {
    view_.multiplierItem->ListenComplete({this, &MultiplierFtue::Trigger});
}

void MultiplierFtue::Trigger() {
    Log::Info("MultiplierFtue :: Trigger");
    CheckFtueShowable();
}

void MultiplierFtue::CheckFtueShowable() {
    if (view_.torvikManager->intTotalQuestionsPlayed() != FeatureSwitches().multiplierFTUEPuzzelNumber)
        return;
    if (CurrentBattleNumber() != FeatureSwitches().multiplierFTUEBattelNumber) return;
    Log::Info("MultiplierFTUE :: Staring Couroutine");
    Run(ShowFTUE());
}

Task<> MultiplierFtue::ShowFTUE() {
    Log::Info("ShowMultiplierFTUE");
    view_.ftuePanel->SetActive(true);
    co_await EndOfFrame();
    prevTimeScale_ = Time::Scale();
    Time::SetScale(0);
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::Lesson, true);
    // Counted in real time, because a wait in game time would not end at scale 0.
    co_await RealSeconds(kLessonSeconds);
    view_.ftuePanel->SetActive(false);
    Resume();
}

void MultiplierFtue::Resume() {
    // Emptied as it is read, so the call from OnDestroyed after a finished lesson changes nothing,
    // while one in mid-lesson restores the speed.
    const auto scale = std::exchange(prevTimeScale_, std::nullopt);
    if (!scale) return;
    Time::SetScale(*scale);
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::Lesson, false);
}

}  // namespace torvik
