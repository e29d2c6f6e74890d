// Goes on a blocking overlay. While the overlay shows, the chosen nodes are drawn and tapped above it.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace torvik {

class SelectiveTouchBlocker final : public Component {
public:
    explicit SelectiveTouchBlocker(std::vector<Ref<Node>> notBlockedObjects)
        : notBlockedObjects_(std::move(notBlockedObjects)) {}

private:
    void OnEnabled() override { SetOrder(GetNode().SortingOrder() + 1); }
    void OnDisabled() override { SetOrder(std::nullopt); }

    void SetOrder(std::optional<int> order) {
        for (const auto& node : notBlockedObjects_) {
            if (node) node->SetSortingOrder(order);
        }
    }

    std::vector<Ref<Node>> notBlockedObjects_;
};

}  // namespace torvik
