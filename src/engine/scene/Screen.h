// The screen as scenes see it. The canvas is at least 1080 x 1920 units, and grows in the one direction in
// which the window has room to spare.
#pragma once

#include "engine/base/Geometry.h"

namespace torvik::Screen {

inline constexpr Vec2 kReferenceSize{1080, 1920};
inline constexpr float kUnitsPerWorldUnit = 192;

// `unsafe` is what notches and rounded corners take from the edges, in pixels.
void Resize(Vec2 pixels, Insets unsafe = {});

Vec2 PixelSize();
// In pixels from the bottom left.
Rect SafeArea();
Vec2 CanvasSize();
float PixelsPerUnit();

// From the world to window pixels, which count from the top left.
Affine WorldToPixels();

}  // namespace torvik::Screen
