#include "economy/store/StoreShelves.h"

#include <utility>

#include "engine/async/Waits.h"
#include "engine/base/ProcessState.h"

namespace torvik {
namespace {

struct AskedShelf {
    StoreShelf shelf = StoreShelf::Top;
};

}  // namespace

void StoreShelves::OpenAt(StoreShelf shelf) {
    ProcessState<AskedShelf>().shelf = shelf;
}

void StoreShelves::OnStarted() {
    Run(ScrollToShelf(std::exchange(ProcessState<AskedShelf>().shelf, StoreShelf::Top)));
}

// After the first frame, when the shelves are laid out and the scroll has been set to the top.
Task<> StoreShelves::ScrollToShelf(StoreShelf shelf) {
    if (shelf == StoreShelf::Top) co_return;
    co_await NextFrame();
    const Node& content = view_.scroll->Content();
    const Rect shelves = content.WorldRect();
    if (shelves.Size().y <= 0) co_return;
    const float unitsPerWorld = content.Size().y / shelves.Size().y;
    view_.scroll->SetDistance((shelves.max.y - view_.boosters->WorldRect().max.y) * unitsPerWorld);
}

}  // namespace torvik
