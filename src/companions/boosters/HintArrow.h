// An arrow from one square of the board to another, in the graphic's colour with a white edge. It follows the
// squares wherever they go, and is not drawn without them.
#pragma once

#include "engine/draw/Graphic.h"

namespace torvik {

class HintArrow final : public Graphic {
public:
    void Show(Ref<Node> from, Ref<Node> to) {
        from_ = std::move(from);
        to_ = std::move(to);
    }
    void Hide() { Show({}, {}); }

    void Paint(const Painter& painter, Rect rect) const override;

private:
    Ref<Node> from_;
    Ref<Node> to_;
};

}  // namespace torvik
