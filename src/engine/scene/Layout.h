// Works out sizes and positions: widths first, then the heights that follow from them. Only what has changed
// is visited. Inside the engine only.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace torvik {

class Layout {
public:
    static void Settle(Node& root);

private:
    using Nodes = std::vector<Node*>;

    // The children that take part in the node's arrangement.
    static Nodes Flow(const Node& node);

    static float Width(Node& node);
    static float Height(Node& node, float width);
    static float FlowWidth(const Node& node);
    static float FlowHeight(const Node& node, float innerWidth);
    static float WidthAcross(const Node& parent, Node& child, float room);
    static float HeightAcross(const Node& parent, Node& child, float width, float room);
    static std::vector<float> RowWidths(const Node& row, const Nodes& flow, float room);

    static void Arrange(Node& node, Vec2 size);
    static void ArrangeRow(const Node& row, Rect inner);
    static void ArrangeColumn(const Node& column, Rect inner);
    static void ArrangeGrid(const Node& grid, Rect inner);
    static void PutStacked(const Node& parent, Node& child, Rect inner);
    static void PutFloating(Node& child, Rect parent);
    static void Put(Node& child, Vec2 bottomLeft, Vec2 size);
};

}  // namespace torvik
