// The timeline behind a Tween, and the list of those that are running. Inside the engine only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace torvik {

struct TweenState {
    // Shows the value for an eased progress. Made when the tween begins, from the values of that moment.
    using Pose = std::function<void(float)>;

    struct Part {
        float at = 0;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !killed && !completed_ && target; }
    float TotalSeconds() const { return delay + seconds * static_cast<float>(loops); }

    // Goes to that time, its delay included, forwards or backwards.
    void Seek(float time);
    void Kill(bool complete);

    Ref<Object> target;
    float seconds = 0;
    std::function<Pose()> begin;
    // A punch or shake: if it is cut short, it goes home.
    bool isTransient = false;

    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    std::string id;
    Action onComplete;
    std::vector<Part> parts;
    bool isPart = false;

    float elapsed = 0;
    bool killed = false;

private:
    void Show(float within);
    void FinishCycle();

    Pose pose_;
    bool begun_ = false;
    int cycle_ = 0;
    float shown_ = 0;
    bool completed_ = false;
};

class TweenRunner {
public:
    Tween Add(Object& target, float seconds, std::function<TweenState::Pose()> begin,
              bool isTransient = false);
    void Advance(float seconds);
    void KillIf(const std::function<bool(const TweenState&)>& matches, bool complete);

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace torvik
