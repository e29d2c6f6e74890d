/*
 * Runs one state at a time on a clock that OnFrame advances and Play sets back to zero. Enabling
 * the animator starts the entry state; SetEntry does so at once if it is already active, so that
 * state has to be added first. A state that ends hands over to its `next`, while one cut short by
 * Play raises no onFinished.
 */
#include "engine/effects/Animator.h"

#include "engine/base/Time.h"

namespace torvik {

Animator& Animator::AddState(std::string name, State state) {
    states_[std::move(name)] = std::move(state);
    return *this;
}

Animator& Animator::SetEntry(std::string name) {
    entry_ = std::move(name);
    if (IsActiveAndEnabled()) Play(entry_);
    return *this;
}

Animator& Animator::AddTrigger(std::string trigger, std::string state) {
    triggers_[std::move(trigger)] = std::move(state);
    return *this;
}

void Animator::Play(const std::string& state) {
    const auto found = states_.find(state);
    if (found == states_.end())
        throw std::invalid_argument("The animator of \"" + GetNode().Name() + "\" has no state \"" + state +
                                    '"');
    current_ = state;
    elapsed_ = 0;
    if (found->second.pose) found->second.pose(GetNode(), 0);
}

void Animator::SetTrigger(const std::string& trigger) {
    const auto found = triggers_.find(trigger);
    Play(found == triggers_.end() ? trigger : found->second);
}

void Animator::OnEnabled() {
    if (!entry_.empty()) Play(entry_);
}

void Animator::OnFrame() {
    if (current_.empty()) return;
    const State& state = states_.at(current_);
    elapsed_ += Time::Delta() * speed_;
    // Keeps the overshoot: in a loop of 0.3 seconds, 0.35 becomes 0.05.
    if (state.loops && state.seconds > 0) elapsed_ = std::fmod(elapsed_, state.seconds);
    const bool isOver = elapsed_ >= state.seconds;
    if (state.pose) state.pose(GetNode(), isOver ? 1 : elapsed_ / state.seconds);
    if (!isOver) return;

    const std::string finished = std::exchange(current_, {});
    // The next state starts before the listeners hear of the end, so a Play of their own has the
    // last word.
    if (!state.next.empty()) Play(state.next);
    onFinished.Raise(finished);
}

}  // namespace torvik
