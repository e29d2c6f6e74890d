/*
 * Counts down on a label and then runs the caller's callback once. StartTimer stores the callback
 * and starts the CountDown routine, which ends in OnTimerEnd whether or not the numbers were
 * shown. Stopping it ends the routine before it gets there.
 */
#include "match/timers/PuzzleRocketTimer.h"

#include "core/config/FeatureSwitchManager.h"
#include "core/sound/Sounds.h"
#include "engine/draw/Label.h"
#include "engine/tween/Tween.h"

namespace torvik {

void PuzzleRocketTimer::StartTimer(int duration, Action onFinished) {
    // Ends a countdown still under way, so that it cannot finish early with the new callback. It
    // also hides the node and writes a 0, which is why both are set again below.
    StopTimer();
    onTimerEnd_ = std::move(onFinished);
    GetNode().SetActive(true);
    timerDisplay_->SetText("");
    countdown_ = Run(CountDown(duration));
}

void PuzzleRocketTimer::StopTimer() {
    StopRoutines();
    timerDisplay_->SetText("0");
    GetNode().SetActive(false);
}

bool PuzzleRocketTimer::IsRocketTimerAllowed() {
    const FeatureSwitchModel& switches = FeatureSwitches();
    const int battle = CurrentBattleNumber();
    return switches.isRocketTimerEnabled && switches.rocketTimerStart <= battle &&
           battle <= switches.rocketTimerEnd;
}

Task<> PuzzleRocketTimer::CountDown(int duration) {
    if (IsRocketTimerAllowed()) {
        timerDisplay_->SetText(std::to_string(duration));
        co_await Seconds(0.5F);
        // A duration of 3 shows 3 for half a second, then 3, 2, 1 and GO! for a second apiece, 4.5
        // seconds in all.
        for (int count = duration; count >= 0; --count) {
            OndrixUtils::PlaySoundFX("zd_clock_loop");
            timerDisplay_->SetText(count > 0 ? std::to_string(count) : "GO!");
            Node& text = timerDisplay_->GetNode();
            tween::Sequence(text)
                .Append(tween::Scale(text, 1.5F, 0.5F).SetEase(Ease::OutBack))
                .Append(tween::Scale(text, 1, 0.5F).SetEase(Ease::OutBack));
            co_await Seconds(1);
        }
    } else {
        co_await Seconds(1);
    }
    OnTimerEnd();
}

void PuzzleRocketTimer::OnTimerEnd() {
    GetNode().SetActive(false);
    // The member is emptied before the call, so the callback may itself start the timer again
    // without replacing the function that is running.
    std::exchange(onTimerEnd_, {})();
}

}  // namespace torvik
