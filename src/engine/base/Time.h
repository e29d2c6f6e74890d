// Frame time, in seconds. It is handed to the Engine, never read from the machine. Dates come from a Clock.
#pragma once

#include <cstdint>

namespace torvik::Time {

// Game time follows the scale; real time does not.
float Delta();
float RealDelta();
double Now();
double RealNow();
std::uint64_t Frame();

float Scale();
void SetScale(float scale);

// The Engine's step.
void Advance(float realSeconds);

}  // namespace torvik::Time
