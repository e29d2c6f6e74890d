/*
 * Keeps items as children of the grid's node, with ids that match their places in itemsInGrid_.
 * The registry also remembers removed items.
 */
#include "ui/layout/BasicGrid.h"

#include "support/Log.h"

namespace torvik {

void BasicGrid::AddToGrid(const Items& items) {
    for (const auto& item : items) AddToGrid(*item);
}

void BasicGrid::AddToGrid(IArrangeable& item) {
    if (std::ranges::find(itemRegistry_, &item, &Ref<IArrangeable>::Get) != itemRegistry_.end()) {
        item.rect().SetActive(true);
        return;
    }
    item.rect().SetParent(GetNode());
    // The size before adding is the new item's index, so the first gets 0.
    item.SetId(static_cast<int>(itemsInGrid_.size()));
    itemRegistry_.emplace_back(item);
    itemsInGrid_.emplace_back(item);
}

void BasicGrid::RemoveFromGrid(int index) {
    const auto found =
        std::ranges::find_if(itemsInGrid_, [index](const auto& item) { return item->id() == index; });
    if (found != itemsInGrid_.end()) {
        (*found)->rect().SetActive(false);
        itemsInGrid_.erase(found);
    }
    // Closes the gap: after removing 1 from 0, 1, 2, the old 2 becomes 1. Ids kept elsewhere are
    // then out of date.
    RefreshIndex();
}

void BasicGrid::RefreshIndex() {
    for (int id = 0; const auto& item : itemsInGrid_) {
        Log::Info("Setting box id " + std::to_string(id));
        item->SetId(id++);
    }
}

void BasicGrid::SetPaused(bool paused) {
    // Changes a copy and writes it back, so the other layout settings survive.
    Arrangement arrangement = GetNode().GetArrangement();
    arrangement.paused = paused;
    GetNode().SetArrangement(arrangement);
}

}  // namespace torvik
