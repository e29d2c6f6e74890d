// Two tiny containers: a pair with named halves, and a cursor that walks a list for ever.
#pragma once

#include <vector>

namespace torvik {

template <class T1, class T2>
struct DataPair {
    T1 value1{};
    T2 value2{};

    bool operator==(const DataPair&) const = default;
};

template <class T>
struct LoopList {
    // Throws for an empty list.
    T GetItem() {
        T item = list.at(index);
        index = (index + 1) % list.size();
        return item;
    }

    std::vector<T> list;
    std::size_t index = 0;
};

template <class T>
using CircleList = LoopList<T>;

}  // namespace torvik
