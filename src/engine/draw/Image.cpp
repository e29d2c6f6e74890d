/*
 * Paints a sprite whole, or partly by narrowing the clip from the chosen edge.
 */
#include "engine/draw/Image.h"

namespace torvik {

void Image::Paint(const Painter& painter, Rect rect) const {
    if (fill_ >= 1) return painter.Draw(sprite_, rect, GetColor());
    Rect shown = rect;
    switch (fillEdge_) {
        case Edge::Left: shown.max.x = Lerp(rect.min.x, rect.max.x, fill_); break;
        case Edge::Bottom: shown.max.y = Lerp(rect.min.y, rect.max.y, fill_); break;
        case Edge::Top: shown.min.y = Lerp(rect.max.y, rect.min.y, fill_); break;
    }
    // The sprite keeps its full rectangle, so a part-filled picture is cut off, not squeezed; at
    // fill 0 the clip is empty.
    painter.ClippedTo(shown).Draw(sprite_, rect, GetColor());
}

}  // namespace torvik
