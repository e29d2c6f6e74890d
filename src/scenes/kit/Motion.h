// Ready-made motion and sparkle. The first four give the node an Animator of its own.
#pragma once

#include "engine/effects/Animator.h"
#include "engine/effects/Particles.h"
#include "scenes/kit/Theme.h"

namespace torvik::scenes {

Animator& PopInWhenShown(Node& node);
// Endless. Each frame of these is drawn, so keep them small on screens where the player lingers.
Animator& Bob(Node& node, float height = 12, float seconds = 2.4F);
Animator& Breathe(Node& node, float growth = 0.06F, float seconds = 1.2F);
Animator& Spin(Node& node, float secondsPerTurn = 14);

// Slowly turning rays of light, to go behind a prize.
Node& AddSunburst(Node& parent, float size, Color color = palette::kGold);
// Both play whenever they are shown.
Particles& AddSparkleBurst(Node& parent, Color color = palette::kGold);
Particles& AddConfetti(Node& parent);

}  // namespace torvik::scenes
