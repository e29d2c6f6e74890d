/*
 * Keeps the window's size and unsafe edges in pixels and works out the canvas, safe area and world
 * transform from them on each call, so Resize has just the root node to update.
 */
#include "engine/scene/Screen.h"

#include "engine/base/ProcessState.h"
#include "engine/scene/Scenes.h"

namespace torvik::Screen {
namespace {

struct Window {
    Vec2 pixels = kReferenceSize;
    Insets unsafe;
};

}  // namespace

void Resize(Vec2 pixels, Insets unsafe) {
    // At least one pixel each way keeps PixelsPerUnit above zero, as CanvasSize divides by it.
    ProcessState<Window>() = {{std::max(pixels.x, 1.0F), std::max(pixels.y, 1.0F)}, unsafe};
    Scenes::Root().SetSize(CanvasSize());
}

Vec2 PixelSize() {
    return ProcessState<Window>().pixels;
}

Rect SafeArea() {
    const auto& [pixels, unsafe] = ProcessState<Window>();
    return {{unsafe.left, unsafe.bottom}, pixels - Vec2{unsafe.right, unsafe.top}};
}

Vec2 CanvasSize() {
    return PixelSize() / PixelsPerUnit();
}

float PixelsPerUnit() {
    // The tighter direction sets the scale: 1080 x 2400 pixels gives min(1, 1.25) = 1, so the
    // canvas is 1080 x 2400 units.
    return std::min(PixelSize().x / kReferenceSize.x, PixelSize().y / kReferenceSize.y);
}

Affine WorldToPixels() {
    return Affine::Of(PixelSize() / 2, 0, {PixelsPerUnit(), -PixelsPerUnit()});
}

}  // namespace torvik::Screen
