// The tweens of nodes and graphics. They hold their node by plain reference: a tween is never shown once its
// target is gone.
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/draw/Graphic.h"
#include "engine/tween/TweenRunner.h"

namespace torvik::tween {
namespace {

template <class Value>
Tween Property(Node& node, Value to, float seconds, auto get, auto set) {
    // The outer function runs when the tween begins, not when it is made, so `from` is the value
    // after any delay and after whatever earlier tweens did. It runs once, so every loop starts
    // from that same value.
    return ProcessState<TweenRunner>().Add(node, seconds, [=, &node] {
        return [=, &node, from = Value(std::invoke(get, node))](float t) {
            std::invoke(set, node, Lerp(from, to, t));
        };
    });
}

// `swing` gives the displacement over time, and is zero at both ends; `nudge` says what it displaces.
Tween Transient(Node& node, float seconds, std::function<Vec2(float)> swing, Node::Nudge (*nudge)(Vec2)) {
    // `applied` is the displacement the node carries from this tween at the moment. Each step adds
    // just the difference, so 10 followed by 4 nudges by +10 and then -6, and other changes to the
    // node are left standing. At either end the wanted displacement is zero, which takes back all
    // that is left.
    const auto begin = [=, &node] {
        return [=, &node, applied = Vec2{}](float t) mutable {
            const Vec2 wanted = t <= 0 || t >= 1 ? Vec2{} : swing(t);
            node.AddNudge(nudge(wanted - std::exchange(applied, wanted)));
        };
    };
    // The swing shapes its own timing, so the default ease must not bend it. The `true` marks the
    // tween as transient: when killed midway it is shown at 1 once more, which removes its
    // displacement.
    return ProcessState<TweenRunner>().Add(node, seconds, begin, true).SetEase(Ease::Linear);
}

// These three let Transient work with a Vec2 throughout. Each fills in one part of the nudge and
// leaves the others at their defaults.
Node::Nudge OfPosition(Vec2 by) {
    return {.position = by};
}
Node::Nudge OfScale(Vec2 by) {
    return {.scale = by};
}
Node::Nudge OfRotation(Vec2 by) {
    return {.rotation = by.x};
}

// The product is cut to a whole number: a vibrato of 10 over 0.25 seconds gives 2. The minimum of
// two also keeps Spring from dividing by zero for a very short tween.
int Swings(int vibrato, float seconds) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

// A sine with one half wave a swing, the first towards `offset` and the second past home, where
// `elasticity` scales it. The decay stays at 1 until the first peak, so the full offset is
// reached, then falls evenly to 0. With 5 swings the first peak is at t = 0.1; the second, at 0.3,
// has a decay of 0.7 / 0.9 = 0.78, and an elasticity of 0.5 makes it -0.39 of the offset.
std::function<Vec2(float)> Spring(Vec2 offset, float seconds, int vibrato, float elasticity) {
    return [=, swings = static_cast<float>(Swings(vibrato, seconds))](float t) {
        const float wave = std::sin(t * swings * std::numbers::pi_v<float>);
        const float decay = std::min(1.0F, (1 - t) / (1 - 0.5F / swings));
        return offset * (wave * decay * (wave < 0 ? elasticity : 1));
    };
}

// From home through one point a swing, each roughly opposite the one before, and home again.
std::function<Vec2(float)> Jolts(float seconds, Shake shake, float degrees) {
    const int swings = Swings(shake.vibrato, seconds);
    // Starts with a single zero point, which is home.
    std::vector<Vec2> points(1);
    for (int i = 0; i < swings; ++i) {
        // With 4 swings the strengths are 1, 0.75, 0.5 and 0.25 of the full one.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        points.push_back(Direction(degrees) * (shake.strength * fade));
        degrees += 180 + Random::Cosmetic(-shake.randomness, shake.randomness);
    }
    points.emplace_back();
    return [points = std::move(points)](float t) {
        const float along = t * static_cast<float>(points.size() - 1);
        // With 6 points, t = 0.5 gives 2.5: halfway from point 2 to point 3. The cap keeps index +
        // 1 inside the list even for a t of 1.
        const auto index = std::min(static_cast<std::size_t>(along), points.size() - 2);
        return Lerp(points[index], points[index + 1],
                    Eased(Ease::InOutSine, along - static_cast<float>(index)));
    };
}

}  // namespace

Tween MoveLocal(Node& node, Vec2 to, float seconds) {
    return Property(node, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

// The setter reads the other coordinate afresh at each step, so MoveLocalX and MoveLocalY can run
// on one node together.
Tween MoveLocalX(Node& node, float to, float seconds) {
    return Property(
        node, to, seconds, [](Node& n) { return n.LocalPosition().x; },
        [](Node& n, float x) { n.SetLocalPosition({x, n.LocalPosition().y}); });
}

Tween MoveLocalY(Node& node, float to, float seconds) {
    return Property(
        node, to, seconds, [](Node& n) { return n.LocalPosition().y; },
        [](Node& n, float y) { n.SetLocalPosition({n.LocalPosition().x, y}); });
}

Tween MoveWorld(Node& node, Vec2 to, float seconds) {
    return Property(node, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween MoveOffset(Node& node, Vec2 to, float seconds) {
    return Property(node, to, seconds, &Node::Offset, &Node::SetOffset);
}

Tween Resize(Node& node, Vec2 to, float seconds) {
    return Property(node, to, seconds, &Node::Size, [](Node& n, Vec2 size) { n.SetSize(size); });
}

Tween Scale(Node& node, Vec2 to, float seconds) {
    return Property(node, to, seconds, &Node::Scale, [](Node& n, Vec2 scale) { n.SetScale(scale); });
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec2{to, to}, seconds);
}

Tween Rotate(Node& node, float toDegrees, float seconds) {
    return Property(node, toDegrees, seconds, &Node::Rotation, &Node::SetRotation);
}

// Turns by an amount counted from the rotation at the start, so it can go round more than once:
// 720 from 30 degrees runs up to 750.
Tween RotateBy(Node& node, float degrees, float seconds) {
    return ProcessState<TweenRunner>().Add(node, seconds, [=, &node] {
        return [=, &node, from = node.Rotation()](float t) { node.SetRotation(from + degrees * t); };
    });
}

Tween Fade(Node& node, float to, float seconds) {
    return Property(node, to, seconds, &Node::Opacity, &Node::SetOpacity);
}

// The runner watches the node alone, so the graphic must last as long as its node while this runs.
Tween Fade(Graphic& graphic, float to, float seconds) {
    return Property(
        graphic.GetNode(), to, seconds, [&graphic](Node&) { return graphic.GetColor().a; },
        [&graphic](Node&, float alpha) { graphic.SetAlpha(alpha); });
}

// Writes the whole colour, alpha included, so it would contend with a Fade of the same graphic.
Tween Tint(Graphic& graphic, Color to, float seconds) {
    return Property(
        graphic.GetNode(), to, seconds, [&graphic](Node&) { return graphic.GetColor(); },
        [&graphic](Node&, Color color) { graphic.SetColor(color); });
}

Tween PunchPosition(Node& node, Vec2 offset, float seconds, int vibrato, float elasticity) {
    return Transient(node, seconds, Spring(offset, seconds, vibrato, elasticity), OfPosition);
}

Tween PunchScale(Node& node, Vec2 offset, float seconds, int vibrato, float elasticity) {
    return Transient(node, seconds, Spring(offset, seconds, vibrato, elasticity), OfScale);
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    // The degrees travel in x, the part that OfRotation reads.
    return Transient(node, seconds, Spring({degrees, 0}, seconds, vibrato, elasticity), OfRotation);
}

Tween ShakePosition(Node& node, float seconds, Shake shake) {
    // The jolts are drawn here, when the tween is made, so each loop repeats the same path. The
    // first goes in a random direction.
    return Transient(node, seconds, Jolts(seconds, shake, Random::Cosmetic(0, 360)), OfPosition);
}

Tween ShakeScale(Node& node, float seconds, Shake shake) {
    // At 45 degrees x and y are equal, so the first jolt scales both axes alike.
    return Transient(node, seconds, Jolts(seconds, shake, 45), OfScale);
}

Tween ShakeRotation(Node& node, float seconds, Shake shake) {
    return Transient(node, seconds, Jolts(seconds, shake, 0), OfRotation);
}

}  // namespace torvik::tween
