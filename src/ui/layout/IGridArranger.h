// Laying out a set of items to choose from, whichever shape they are laid out in.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torvik {

class IArrangeable : public Component {
public:
    // Its number among the items, given by the arranger.
    int id() const { return id_; }
    void SetId(int id) { id_ = id; }
    Node& rect() const { return GetNode(); }

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool isActive() const = 0;

private:
    int id_ = 0;
};

class IGridArranger : public Component {
public:
    using Items = std::vector<Ref<IArrangeable>>;

    virtual void AddToGrid(const Items& items) = 0;
    virtual void RemoveFromGrid(int index) = 0;
    virtual void RefreshIndex() = 0;
    virtual void Shuffle(Action onComplete) = 0;
    virtual void PauseArranging() {}
    virtual void ResumeArranging() {}

    // In the order of arrangement. Absent for an index outside it.
    const Items& arrangeables() const { return itemsInGrid_; }
    Ref<IArrangeable> GetItem(int index) const {
        return index >= 0 && index < std::ssize(itemsInGrid_) ? *(itemsInGrid_.begin() + index) : nullptr;
    }

protected:
    Items itemsInGrid_;
};

}  // namespace torvik
