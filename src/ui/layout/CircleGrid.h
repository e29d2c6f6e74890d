// Spaces items evenly round a circle within its node, anticlockwise from the right, and can put on a show of
// shuffling them.
#pragma once

#include "ui/layout/IGridArranger.h"

namespace torvik {

class CircleGrid final : public IGridArranger {
public:
    void AddToGrid(const Items& items) override;
    // Destroys the item at that place in the list.
    void RemoveFromGrid(int index) override;
    // Numbers only the active items.
    void RefreshIndex() override;
    // Only the places change, not the list. A shuffle that is replaced by another never completes.
    void Shuffle(Action onComplete) override;

    // Taken off the diameter.
    float padding = 10;
    int shuffleCount = 3;
    // The pause after each move, which lasts 5 / shuffleSpeed seconds.
    float shuffleInterval = 0.66F;
    float shuffleSpeed = 5;

private:
    void Arrange();
    Task<> ShuffleShow(Action onComplete);
    Task<> MoveToPlacesOf(Items others);

    Routine shuffleJob_;
};

}  // namespace torvik
