#include "engine/tween/TweenRunner.h"

#include "engine/base/Faults.h"

namespace torvik {
namespace {

constexpr float kTolerance = 1e-5F;
// Before the first part of a sequence, even one that takes no time.
constexpr float kRewound = -1;

}  // namespace

void TweenState::Seek(float time) {
    time -= delay;
    const bool isEndless = loops == Tween::kForever;
    const bool isOver = !isEndless && time + kTolerance >= seconds * static_cast<float>(loops);
    if (killed || !target || (isOver && completed_) || (time < -kTolerance && !begun_)) return;
    if (!std::exchange(begun_, true) && begin) pose_ = begin();

    const int cycle = isOver ? loops - 1 : seconds > 0 ? static_cast<int>(std::max(time, 0.0F) / seconds) : 0;
    if (cycle > cycle_) FinishCycle();
    cycle_ = cycle;
    const float within = isOver ? seconds : time - seconds * static_cast<float>(cycle);
    Show(loop == Loop::Yoyo && cycle % 2 == 1 ? seconds - within : within);

    // Showing it may have run a callback that killed or completed it.
    if (!isOver) {
        if (isPart) completed_ = false;
    } else if (!killed && !std::exchange(completed_, true)) {
        onComplete();
    }
}

// So that a sequence's last callbacks are not stepped over, and its next round runs them all again.
void TweenState::FinishCycle() {
    if (parts.empty()) return;
    const bool ranBackwards = loop == Loop::Yoyo && cycle_ % 2 == 1;
    if (!ranBackwards) Show(seconds);
    if (ranBackwards || loop == Loop::Restart) Show(kRewound);
}

void TweenState::Show(float within) {
    if (pose_) pose_(Eased(ease, seconds > 0 ? within / seconds : within < 0 ? 0 : 1));
    const bool isBackwards = within < std::exchange(shown_, within);
    for (std::size_t i = 0; i < parts.size() && !killed; ++i) {
        const Part& part = parts[isBackwards ? parts.size() - 1 - i : i];
        TweenState& tween = *part.tween;
        const float time = within - part.at;
        if (time < tween.delay && tween.shown_ < 0) continue;
        tween.Seek(time);
    }
}

void TweenState::Kill(bool complete) {
    if (killed) return;
    if (complete && IsActive() && loops != Tween::kForever) Seek(TotalSeconds());
    killed = true;
    if (isTransient && pose_ && target) pose_(1);
    for (const Part& part : parts) part.tween->Kill(false);
}

Tween TweenRunner::Add(Object& target, float seconds, std::function<TweenState::Pose()> begin,
                       bool isTransient) {
    const auto state = std::make_shared<TweenState>();
    state->target = target;
    state->seconds = std::max(seconds, 0.0F);
    state->begin = std::move(begin);
    state->isTransient = isTransient;
    tweens_.push_back(state);
    return Tween(state);
}

// These loops go by index and leave out the tweens that callbacks add on the way.
void TweenRunner::Advance(float seconds) {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (tween.isPart || !tween.IsActive()) continue;
        try {
            tween.Seek(tween.elapsed += seconds);
        } catch (...) {
            tween.Kill(false);
            Faults::Report(std::current_exception());
        }
    }
    std::erase_if(tweens_, [](const auto& tween) {
        if (tween->isPart || tween->IsActive()) return tween->isPart;
        // Its parts may be moving nodes that outlive its own target.
        tween->Kill(false);
        return true;
    });
}

void TweenRunner::KillIf(const std::function<bool(const TweenState&)>& matches, bool complete) {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (!tween.isPart && tween.IsActive() && matches(tween))
            Faults::Contain([&] { tween.Kill(complete); });
    }
}

}  // namespace torvik
