// The checked handle by which everything refers to nodes, components and services it does not own. It reads
// as absent once the object is destroyed, and using an absent handle throws. T may be incomplete wherever a
// Ref<T> is only stored or tested.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace torvik {

class AbsentObject : public std::logic_error {
public:
    AbsentObject() : std::logic_error("An object was used that was never set or has been destroyed") {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : object_(&object), alive_(object.Liveness()) {}
    Ref(T* object) : Ref(object ? Ref(*object) : Ref()) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!Get()) throw AbsentObject();
        return *object_;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace torvik
