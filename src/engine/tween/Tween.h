// Values that change over time:
//
//     tween::Scale(card, 1.2F, 0.3F).SetEase(Ease::OutBack).OnComplete({this, &Card::OnShown});
//     co_await tween::Sequence(card).Append(tween::Fade(card, 0, 1)).AppendInterval(0.5F);
//
// A tween starts by itself, reads its starting value when its delay is over, and ends with its target.
// The default ease is OutQuad. Endless idle motion belongs in an Animator, which KillAllExcept spares.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/async/Waits.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/tween/Ease.h"

namespace torvik {

class Graphic;
class Node;
struct TweenState;

enum class Loop { Restart, Yoyo };

// A handle; dropping it leaves the tween running. An empty one can be killed and awaited.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetId(std::string id) const;
    Tween OnComplete(Action action) const;

    // For sequences. A part is set up before it is added. Join plays it along with the part added last.
    Tween Append(const Tween& part) const;
    Tween Join(const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsActive() const;
    // Completing first jumps to the end and runs the callbacks; an endless tween just stops.
    void Kill(bool complete = false) const;

private:
    TweenState& State() const;

    std::shared_ptr<TweenState> state_;
};

// Until it completes or is killed.
Wait operator co_await(Tween tween);

namespace tween {

Tween Sequence(Object& target);
Tween Delay(Object& target, float seconds, Action action);
Tween Float(Object& target, float from, float to, float seconds, Callback<float> set);
Tween Int(Object& target, int from, int to, float seconds, Callback<int> set);

Tween MoveLocal(Node& node, Vec2 to, float seconds);
Tween MoveLocalX(Node& node, float to, float seconds);
Tween MoveLocalY(Node& node, float to, float seconds);
Tween MoveWorld(Node& node, Vec2 to, float seconds);
// To an offset from where the layout puts it; {} is home.
Tween MoveOffset(Node& node, Vec2 to, float seconds);
Tween Resize(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Rotate(Node& node, float toDegrees, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);
// The opacity of a node with its descendants.
Tween Fade(Node& node, float to, float seconds);
// One graphic's alpha or colour. The target is the graphic's node.
Tween Fade(Graphic& graphic, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);

// Out by `offset` and springing back, `vibrato` swings a second. Elasticity is how far it swings past home.
Tween PunchPosition(Node& node, Vec2 offset, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec2 offset, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

struct Shake {
    float strength = 1;
    int vibrato = 10;
    // Degrees by which each jolt may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};
Tween ShakePosition(Node& node, float seconds, Shake shake);
Tween ShakeScale(Node& node, float seconds, Shake shake);
Tween ShakeRotation(Node& node, float seconds, Shake shake);

// These reach whole sequences, by the sequence's own target and id.
void Kill(const Object& target, bool complete = false);
void KillId(std::string_view id, bool complete = false);
void KillAllExcept(std::initializer_list<std::string_view> ids, bool complete = false);

}  // namespace tween
}  // namespace torvik
