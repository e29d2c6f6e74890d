// The "3, 2, 1, GO!" before a puzzle. In battles that do without it, it only waits a second.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class Label;

class PuzzleRocketTimer final : public Component {
public:
    explicit PuzzleRocketTimer(Ref<Label> timerDisplay) : timerDisplay_(std::move(timerDisplay)) {}

    void StartTimer(int duration, Action onFinished);
    // The callback is not run.
    void StopTimer();
    bool IsRunning() const { return countdown_.IsRunning(); }
    static bool IsRocketTimerAllowed();

private:
    void OnCreated() override { GetNode().SetActive(false); }
    Task<> CountDown(int duration);
    void OnTimerEnd();

    Ref<Label> timerDisplay_;
    Action onTimerEnd_;
    Routine countdown_;
};

}  // namespace torvik
