// Where the store scene opens, and the component that scrolls it there.
#pragma once

#include "engine/input/ScrollView.h"

namespace torvik {

// Where the store opens. A booster's "+" opens it at the boosters.
enum class StoreShelf { Top, Boosters };

// Scrolls the store scene to the shelf that it was opened for.
class StoreShelves final : public Component {
public:
    struct View {
        Ref<ScrollView> scroll;
        Ref<Node> boosters;
    };

    explicit StoreShelves(View view) : view_(std::move(view)) {}

    // For the next opening of the scene.
    static void OpenAt(StoreShelf shelf);

private:
    void OnStarted() override;
    Task<> ScrollToShelf(StoreShelf shelf);

    View view_;
};

}  // namespace torvik
