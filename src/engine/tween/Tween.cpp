/*
 * Handles share a TweenState with the runner: the setters write into it and return another handle
 * to it, which is what lets calls be chained. A sequence is a tween of no length that grows as
 * parts are added. The free Kill functions go through the runner, which passes over parts, so a
 * part ends with its sequence.
 */
#include "engine/tween/Tween.h"

#include "engine/base/ProcessState.h"
#include "engine/tween/TweenRunner.h"

namespace torvik {
namespace {

TweenRunner& Runner() {
    return ProcessState<TweenRunner>();
}

// The part's length is read now, so a delay or loop count set on it later would not move what
// follows. Onto a sequence of 1 second, appending 0.5 places it at 1 and makes the length 1.5;
// joining 0.2 then also starts at 1 and leaves 1.5. Marking it as a part stops the runner from
// advancing it as well.
void AddPart(TweenState& sequence, float at, std::shared_ptr<TweenState> part) {
    // The count for endless is negative, so TotalSeconds would be no real length.
    if (part->loops == Tween::kForever)
        throw std::logic_error("An endless tween cannot be part of a sequence");
    part->isPart = true;
    sequence.seconds = std::max(sequence.seconds, at + part->TotalSeconds());
    sequence.parts.push_back({at, std::move(part)});
}

}  // namespace

TweenState& Tween::State() const {
    // Setters need a real tween, while IsActive and Kill accept an empty handle.
    if (!state_) throw AbsentObject();
    return *state_;
}

Tween Tween::SetEase(Ease ease) const {
    State().ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    State().delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    // Any negative count means endless, and 0 plays once.
    State().loops = count < 0 ? kForever : std::max(count, 1);
    State().loop = loop;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    State().id = std::move(id);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    State().onComplete = std::move(action);
    return *this;
}

Tween Tween::Append(const Tween& part) const {
    if (part.state_) AddPart(State(), State().seconds, part.state_);
    return *this;
}

Tween Tween::Join(const Tween& part) const {
    if (part.state_) AddPart(State(), State().parts.empty() ? 0 : State().parts.back().at, part.state_);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return Append(tween::Delay(State().target, seconds, {}));
}

Tween Tween::AppendCallback(Action action) const {
    // A delay of no length, whose completion is the callback.
    return Append(tween::Delay(State().target, 0, std::move(action)));
}

bool Tween::IsActive() const {
    return state_ && state_->IsActive();
}

void Tween::Kill(bool complete) const {
    // Its callbacks may replace this very handle.
    if (const auto state = state_) state->Kill(complete);
}

Wait operator co_await(Tween tween) {
    // The condition holds its own handle, so the state outlives the caller's.
    return Until([tween = std::move(tween)] { return !tween.IsActive(); });
}

namespace tween {

Tween Sequence(Object& target) {
    return Runner().Add(target, 0, {});
}

Tween Delay(Object& target, float seconds, Action action) {
    return Runner().Add(target, seconds, {}).OnComplete(std::move(action));
}

Tween Float(Object& target, float from, float to, float seconds, Callback<float> set) {
    return Runner().Add(target, seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; });
}

Tween Int(Object& target, int from, int to, float seconds, Callback<int> set) {
    return Runner().Add(target, seconds, [=] {
        // Works in double because a float can't hold every int above 16,777,216. Rounds to the
        // nearest: from 0 to 10, 0.26 gives 3.
        return [=](float t) { set(static_cast<int>(std::lrint(std::lerp(from, to, double{t})))); };
    });
}

void Kill(const Object& target, bool complete) {
    Runner().KillIf([&](const TweenState& tween) { return tween.target.Get() == &target; }, complete);
}

void KillId(std::string_view id, bool complete) {
    Runner().KillIf([&](const TweenState& tween) { return tween.id == id; }, complete);
}

void KillAllExcept(std::initializer_list<std::string_view> ids, bool complete) {
    Runner().KillIf([&](const TweenState& tween) { return std::ranges::find(ids, tween.id) == ids.end(); },
                    complete);
}

}  // namespace tween
}  // namespace torvik
