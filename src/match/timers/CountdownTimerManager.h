// One side's clock in a puzzle. It counts the seconds down, shows them as a bar and a number, and reports
// when they run out. The player's also opens the extra-time window and starts the low-time warning.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class Image;
class Label;

class CountdownTimerManager final : public Component {
public:
    struct View {
        bool boolIsPlayerBar = false;
        // It dims for good when the clock is first stopped.
        Ref<Image> rim;
        // Tinted by how much time is left.
        Ref<Image> timerFill;
        Ref<Label> timeText;
    };

    explicit CountdownTimerManager(View view) : view_(std::move(view)) {}

    float floatSecondsLeft() const { return floatSecondsLeft_; }
    bool isTimeUp() const { return isTimeUp_; }
    bool IsCounting() const { return boolIsCountdownActive_; }

    void PauseCountdown();
    void ResumeCountdown();
    // Never more than the total.
    void SetRemainTime(float seconds);
    void SetTotalTime(float seconds) { floatTotalSeconds_ = seconds; }
    // Shows a full bar. The clock starts with the puzzle.
    void RefillCountdownForNewPuzzle();
    // A grey bar with no number, for the rest of the battle. The player's then never counts.
    void SetForNoTimerMatch();
    // In a live battle the referee keeps the time: a pause does not stop this clock, and the opponent's retry
    // adds nothing to it.
    void KeepTheRefereesTime() { keepsTheRefereesTime_ = true; }

    // Drains the bar as its seconds turn into score, and answers how long that takes.
    float DepleteCountdown();
    // Lasts as long as such a drain.
    static Task<> PlayParticles(float takeTime, float offset);

private:
    void OnCreated() override;
    void OnFrame() override;

    void OnPuzzleStarted(int puzzleNumber, int moveCounter, bool isRetry);
    void OnOpponentAnswer(bool isCorrect);
    void OnOppUsedRetry();
    void AddBonusTime();
    void AddBonusTimeForPlayer(float seconds);

    void OnTimeUp();
    void CheckThresholds();
    void FillForNoTimerMatch();
    void UpdateTimerText();
    void UpdateTimerFill();
    void ShowDrained(float seconds);

    View view_;
    float floatSecondsLeft_ = 10;
    float floatTotalSeconds_ = 10;
    float lastTimeSinceChecked_ = 0;
    bool boolIsCountdownActive_ = false;
    bool isNoTimerMatch_ = false;
    bool keepsTheRefereesTime_ = false;
    bool isTimeUp_ = false;
    bool isWarningAnimPlaying_ = false;
};

}  // namespace torvik
