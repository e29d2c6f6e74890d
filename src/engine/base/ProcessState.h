// Where the state behind static names lives. The Engine owns the one store, so destroying the Engine and
// making another is a restart. Game code keeps no mutable statics; it asks for `ProcessState<T>()` instead.
#pragma once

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

private:
    void* FindOrMake(const void* key, std::shared_ptr<void> (*make)());

    std::unordered_map<const void*, std::shared_ptr<void>> values_;
    std::vector<const void*> order_;
};

// The process's one T.
template <class T>
T& ProcessState() {
    static char key = 0;
    return ProcessStore::Current().At<T>(&key);
}

}  // namespace torvik
