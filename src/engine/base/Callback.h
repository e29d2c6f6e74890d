// Something to call later, tied to the Object it belongs to. Calling one that is empty, or whose owner is
// gone, does nothing, so capturing `this` is always safe:
//
//     Action onClaim{this, &Lobby::OnClaimed};
//     Callback<bool> onDone{this, [this](bool watched) { ... }};
//
// The function may leave out all the arguments. One that returns Task<> is run as a routine of the owner.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Object.h"

namespace torvik {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner* owner, Function function) {
        Target target{.owner = owner, .isOwned = true};
        if constexpr (std::is_member_function_pointer_v<Function>) {
            std::memcpy(target.method.data(), &function, sizeof function);
            target.call = Adapt(owner, std::bind_front(function, owner));
        } else {
            target.call = Adapt(owner, std::move(function));
        }
        target_ = std::make_shared<Target>(std::move(target));
    }

    // For a function that refers to nothing which could be gone by the time it is called.
    template <class Function>
    static Callback Unowned(Function function) {
        Callback callback;
        callback.target_ = std::make_shared<Target>(Target{.call = Adapt(nullptr, std::move(function))});
        return callback;
    }

    explicit operator bool() const { return target_ && (!target_->isOwned || target_->owner); }

    void operator()(Args... args) const {
        // The call may replace this very callback.
        if (const auto target = target_; *this) target->call(args...);
    }

    // True for copies of one callback, and for the same method of the same owner.
    bool operator==(const Callback& other) const {
        if (target_ == other.target_) return true;
        return target_ && other.target_ && target_->method != Method{} &&
               target_->method == other.target_->method && target_->owner == other.target_->owner;
    }

private:
    using Method = std::array<unsigned char, sizeof(&Object::StopRoutines)>;

    struct Target {
        Ref<Object> owner;
        bool isOwned = false;
        Method method{};
        std::function<void(Args...)> call;
    };

    template <class OwnerPointer, class Function>
    static std::function<void(Args...)> Adapt([[maybe_unused]] OwnerPointer owner, Function function) {
        return [=]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::invocable<Function&, Args...>) {
                Invoke(owner, function, args...);
            } else {
                Invoke(owner, function);
            }
        };
    }

    template <class OwnerPointer, class Function, class... Given>
    static void Invoke([[maybe_unused]] OwnerPointer owner, Function& function, Given&... given) {
        if constexpr (std::same_as<std::invoke_result_t<Function&, Given&...>, Task<>>) {
            owner->Run([function, given...]() mutable { return function(given...); });
        } else {
            function(given...);
        }
    }

    std::shared_ptr<Target> target_;
};

using Action = Callback<>;

}  // namespace torvik
