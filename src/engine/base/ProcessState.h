// Where the state behind static names lives. The Engine owns the one store, so destroying the Engine and
// making another is a restart. Game code keeps no mutable statics; it asks for `ProcessState<T>()` instead.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace torvik {

class ProcessStore {
public:
    ProcessStore();
    ProcessStore(const ProcessStore&) = delete;
    ProcessStore& operator=(const ProcessStore&) = delete;
    // Destroys the values, newest first.
    ~ProcessStore();

    // Throws when no Engine exists.
    static ProcessStore& Current();
    static bool Exists();

    // The value kept under `key`, made on first use. T's constructor must not ask for the same value.
    template <class T>
    T& At(const void* key) {
        return *static_cast<T*>(
            FindOrMake(key, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
    }

    // The same, remembered under `slot` too: a type's one value is asked for many times a frame, and the
    // table is slow beside an index.
    template <class T>
    T& At(const void* key, std::size_t slot) {
        if (slot >= bySlot_.size()) return At<T>(key);
        if (void* known = bySlot_[slot]) return *static_cast<T*>(known);
        T& value = At<T>(key);
        bySlot_[slot] = &value;
        return value;
    }

    // A number of its own for each kind of process state. It names a type, as an address would.
    static std::size_t NewSlot();

private:
    void* FindOrMake(const void* key, std::shared_ptr<void> (*make)());

    std::unordered_map<const void*, std::shared_ptr<void>> values_;
    std::vector<const void*> order_;
    // By slot; null where not yet asked for. Of a fixed size, so that it never moves under a reader.
    std::array<void*, 256> bySlot_{};
};

// The process's one T.
template <class T>
T& ProcessState() {
    static char key = 0;
    static const std::size_t slot = ProcessStore::NewSlot();
    return ProcessStore::Current().At<T>(&key, slot);
}

}  // namespace torvik
