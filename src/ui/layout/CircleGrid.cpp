/*
 * Every change to the list ends in Arrange, which places the items afresh and renumbers the active
 * ones through RefreshIndex. A shuffle is a coroutine of shuffleCount rounds, each a random mix
 * followed by a shift one way or the other. Both moves work on copies of the list, so itemsInGrid_
 * keeps its order.
 */
#include "ui/layout/CircleGrid.h"

#include "core/util/GeneralExtensions.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"

namespace torvik {

void CircleGrid::AddToGrid(const Items& items) {
    itemsInGrid_.insert(itemsInGrid_.end(), items.begin(), items.end());
    Arrange();
}

void CircleGrid::RemoveFromGrid(int index) {
    // Must come before the erase, after which the index belongs to the next item.
    GetItem(index)->rect().Destroy();
    itemsInGrid_.erase(itemsInGrid_.begin() + index);
    Arrange();
}

void CircleGrid::RefreshIndex() {
    int next = 0;
    for (const auto& item : itemsInGrid_) {
        if (item->isActive()) item->SetId(next++);
    }
}

void CircleGrid::Arrange() {
    const Vec2 area = GetNode().Size();
    // A lone item sits at the centre. Otherwise an area of 300 by 200 with padding 10 gives a
    // radius of (200 - 10) / 2 = 95.
    const float radius = itemsInGrid_.size() > 1 ? (std::min(area.x, area.y) - padding) / 2 : 0;
    float degrees = 0;
    for (const auto& item : itemsInGrid_) {
        item->rect().SetParent(GetNode());
        item->rect().SetLocalPosition(Direction(degrees) * radius);
        degrees += 360 / static_cast<float>(itemsInGrid_.size());
    }
    RefreshIndex();
}

void CircleGrid::Shuffle(Action onComplete) {
    // Two shows at once would move the same items.
    shuffleJob_.Stop();
    shuffleJob_ = Run(ShuffleShow(std::move(onComplete)));
}

Task<> CircleGrid::ShuffleShow(Action onComplete) {
    for (int round = 0; round < shuffleCount; ++round) {
        Items mixed = itemsInGrid_;
        GeneralExtensions::Shuffle(mixed);
        co_await MoveToPlacesOf(mixed);

        Items turned = itemsInGrid_;
        if (Random::Int(0, 10) > 5) {
            GeneralExtensions::ClockWiseShift(turned);
        } else {
            GeneralExtensions::AntiClockWiseShift(turned);
        }
        co_await MoveToPlacesOf(turned);
    }
    onComplete();
}

// Item i goes to the place of others[i]. The list is taken by value, so the coroutine holds its
// own copy while it waits.
Task<> CircleGrid::MoveToPlacesOf(Items others) {
    const float seconds = 5 / shuffleSpeed;
    for (std::size_t i = 0; i < others.size(); ++i) {
        tween::MoveLocal(itemsInGrid_[i]->rect(), others[i]->rect().LocalPosition(), seconds);
    }
    co_await Seconds(seconds + shuffleInterval);
}

}  // namespace torvik
