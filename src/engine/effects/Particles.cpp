/*
 * Keeps a list of flying particles in the node's own coordinates. Play throws the burst and opens
 * the stream; OnFrame ages and moves the particles, removes the dead and then emits what the
 * stream owes; Paint draws those that are left. A particle holds an index into the recipe's
 * sprites, which stays valid because the recipe is not changed after construction.
 */
#include "engine/effects/Particles.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace torvik {
namespace {

// The share of its life over which a particle fades out.
constexpr float kFadeOut = 0.4F;

float Pick(Particles::Between range) {
    return Random::Cosmetic(range.low, range.high);
}

std::size_t PickIndex(std::size_t count) {
    // The upper end of the range would itself give `count`, one past the last index. The count
    // must not be zero, which Emit sees to.
    return std::min(count - 1, static_cast<std::size_t>(Random::Cosmetic(0, static_cast<float>(count))));
}

}  // namespace

void Particles::Play() {
    streaming_ = true;
    for (int i = 0; i < recipe_.burst; ++i) Emit();
}

void Particles::OnEnabled() {
    if (recipe_.playsWhenShown) Play();
}

void Particles::OnDisabled() {
    Stop();
    particles_.clear();
}

void Particles::OnFrame() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= recipe_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // The fraction carries over: 20 a second at 0.016 seconds a frame adds 0.32, so the fourth
    // frame emits one and keeps 0.28.
    if (streaming_) due_ += recipe_.perSecond * seconds;
    for (; due_ >= 1; due_ -= 1) Emit();
}

void Particles::Emit() {
    if (recipe_.sprites.empty() || recipe_.colors.empty()) return;
    const Rect area = GetNode().LocalRect();
    particles_.push_back({
        .position = {Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})},
        .velocity = Direction(Pick(recipe_.direction)) * Pick(recipe_.speed),
        // In a few steps, so that a burst shares a few rasters.
        .size = Lerp(recipe_.size.low, recipe_.size.high, std::round(Pick({0, 3})) / 3),
        .spin = Pick(recipe_.spin),
        .lifetime = Pick(recipe_.seconds),
        .sprite = PickIndex(recipe_.sprites.size()),
        .color = recipe_.colors[PickIndex(recipe_.colors.size())],
    });
}

void Particles::Paint(const Painter& painter, Rect) const {
    for (const Particle& particle : particles_) {
        // Full until 60% of the particle's life has passed; at 80% the alpha is 0.2 / 0.4 = 0.5.
        const float fade = Clamp01((1 - particle.age / particle.lifetime) / kFadeOut);
        painter.Draw(recipe_.sprites[particle.sprite],
                     Rect{particle.position, particle.position}.Grown(particle.size / 2),
                     particle.color * GetColor() * kWhite.WithAlpha(fade), particle.spin * particle.age);
    }
}

}  // namespace torvik
