/*
 * Adds motion by giving a node an Animator with a single state, whose pose function is called with
 * the progress t from 0 to 1. Endless motions go through Idle and end each round in the pose they
 * began with, so the loop shows no jump. The bursts are Particles with a fixed recipe.
 */
#include "scenes/kit/Motion.h"

#include "scenes/kit/Kit.h"

namespace torvik::scenes {
namespace {

// A sine over one round: 0 at t = 0, 1 at 0.25, 0 at 0.5 and -1 at 0.75.
float Wave(float t) {
    return Direction(360 * t).y;
}

// The final true makes the state loop; PopInWhenShown leaves it out and so plays once.
Animator& Idle(Node& node, float seconds, std::function<void(Node&, float)> pose) {
    return node.Add<Animator>().AddState("Idle", {seconds, std::move(pose), true}).SetEntry("Idle");
}

}  // namespace

Animator& PopInWhenShown(Node& node) {
    const auto pose = [](Node& shown, float t) { shown.SetScale(Lerp(0.8F, 1, Eased(Ease::OutBack, t))); };
    return node.Add<Animator>().AddState("Show", {0.22F, pose}).SetEntry("Show");
}

Animator& Bob(Node& node, float height, float seconds) {
    // Nudges by the change since the last call instead of setting a position, so the node keeps
    // the place its layout gives it. With height 12, going from t = 0.25 to 0.5 nudges by 0 - 12.
    // The lambda is mutable because it remembers the last lift.
    return Idle(node, seconds, [height, lifted = 0.0F](Node& moved, float t) mutable {
        const float lift = height * Wave(t);
        moved.AddNudge({.position = {0, lift - std::exchange(lifted, lift)}});
    });
}

Animator& Breathe(Node& node, float growth, float seconds) {
    // The quarter shift starts the wave at its lowest, so the scale is 1 at t = 0 and 1 + growth
    // at 0.5, and never falls below 1. It sets the scale outright, so another motion that scales
    // needs a different node.
    return Idle(node, seconds,
                [growth](Node& moved, float t) { moved.SetScale(1 + growth * (1 + Wave(t - 0.25F)) / 2); });
}

Animator& Spin(Node& node, float secondsPerTurn) {
    return Idle(node, secondsPerTurn, [](Node& moved, float t) { moved.SetRotation(-360 * t); });
}

Node& AddSunburst(Node& parent, float size, Color color) {
    Image& rays = AddIcon(parent, icon::kRays, size);
    rays.SetColor(color);
    return Spin(rays.GetNode().Place(anchor::kCenter)).GetNode();
}

Particles& AddSparkleBurst(Node& parent, Color color) {
    return parent.AddChild("sparkles")
        .Place(anchor::kCenter)
        .Add<Particles>(Particles::Recipe{.sprites = {icon::kSparkle},
                                          .colors = {color, kWhite},
                                          .burst = 18,
                                          .seconds = {0.4F, 0.8F},
                                          .size = {28, 64},
                                          .speed = {200, 620},
                                          .spin = {-180, 180},
                                          .gravity = 400});
}

// The node spans the parent's top edge, and pieces fly within 45 degrees of 270, which is straight
// down.
Particles& AddConfetti(Node& parent) {
    return parent.AddChild("confetti")
        .Place(anchor::kTop)
        .FillWidth()
        .Add<Particles>(Particles::Recipe{.sprites = {Box{.radius = 4}, Box{.radius = Box::kRound}},
                                          .colors = {palette::kGold, Color::Hex(0xFF6B81),
                                                     Color::Hex(0x86E24A), Color::Hex(0x5DB6FF), kWhite},
                                          .burst = 80,
                                          .seconds = {2, 3.4F},
                                          .size = {14, 28},
                                          .speed = {40, 700},
                                          .direction = {225, 315},
                                          .spin = {-360, 360},
                                          .gravity = 320});
}

}  // namespace torvik::scenes
