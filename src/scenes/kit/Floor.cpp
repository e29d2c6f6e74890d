/*
 * Paints a chessboard in perspective along the foot of a sky, seven rows deep and fading with
 * distance. The number of columns follows from the width of the node at each paint.
 */
#include "scenes/kit/Floor.h"

#include <array>

#include "engine/draw/Graphic.h"

namespace torvik::scenes {
namespace {

// As polygons it is ready in a tenth of the time that a drawing this
// wide takes, which matters on the first frame.
class ChequeredFloor final : public Graphic {
public:
    void Paint(const Painter& painter, Rect rect) const override {
        // Row edge 0 is the far one, at the top of the rect. Width and height use the same
        // fraction, which keeps the lines between columns straight: at 0.386 a square is 144 +
        // 0.386 * 336, about 274 wide.
        const auto corner = [&](int row, int column) {
            const float width = Lerp(kFarWidth, kNearWidth, kRowEdges[row]);
            return Vec2{rect.Center().x + static_cast<float>(column) * width,
                        Lerp(rect.max.y, rect.min.y, kRowEdges[row])};
        };
        // Counted at the far edge, where squares are narrowest: 1080 / 144 / 2 is 3.75, cut to 3,
        // plus 1 gives 4 columns on either side.
        const int reach = static_cast<int>(rect.Size().x / kFarWidth / 2) + 1;
        for (int row = 0; row < kRows; ++row) {
            const Color color = GetColor() * kWhite.WithAlpha(static_cast<float>(row + 1) / kRows);
            for (int column = -reach; column < reach; ++column) {
                // Compared with 0 because an odd negative sum leaves -1, not 1.
                if ((row + column) % 2 != 0) continue;
                painter.Draw(Polygon{{corner(row, column), corner(row, column + 1),
                                      corner(row + 1, column + 1), corner(row + 1, column)}},
                             color);
            }
        }
    }

private:
    static constexpr int kRows = 7;
    // Fractions of the height from the far edge, rising from 0 to 1 in growing steps, one more
    // than there are rows.
    static constexpr std::array<float, kRows + 1> kRowEdges{0,      0.068F, 0.152F, 0.256F,
                                                            0.386F, 0.548F, 0.752F, 1};
    static constexpr float kFarWidth = 144;
    static constexpr float kNearWidth = 480;
};

}  // namespace

void AddChequeredFloor(Node& sky, float alpha) {
    sky.AddChild("floor")
        .SetHeight(800)
        .Place(anchor::kBottom)
        .FillWidth()
        .Add<ChequeredFloor>()
        .SetAlpha(alpha);
}

}  // namespace torvik::scenes
