// An answer that comes later. Whoever does the work keeps the Promise and may settle it from any thread; a
// routine waits with `co_await future` and always goes on on the main thread.
#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

namespace torvik {

template <class T>
class Promise;

// Future<> carries no value, only success or failure.
template <class T = std::monostate>
class Future {
public:
    static Future Resolved(T value = {}) {
        Promise<T> promise;
        promise.Resolve(std::move(value));
        return promise.GetFuture();
    }

    bool IsReady() const {
        const std::scoped_lock lock(state_->mutex);
        return state_->IsSettled();
    }

    // The answer, or throws what the promise was rejected with.
    T Get() const {
        const std::scoped_lock lock(state_->mutex);
        if (state_->error) std::rethrow_exception(state_->error);
        if (!state_->value) throw std::logic_error("The answer has not come yet");
        return *state_->value;
    }

private:
    friend class Promise<T>;

    struct State {
        bool IsSettled() const { return value.has_value() || error; }

        std::mutex mutex;
        std::optional<T> value;
        std::exception_ptr error;
    };

    explicit Future(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

// Copies share one answer. The first Resolve or Reject counts, so a reply may race its time-out.
template <class T = std::monostate>
class Promise {
public:
    Future<T> GetFuture() const { return Future<T>(state_); }

    void Resolve(T value = {}) const {
        const std::scoped_lock lock(state_->mutex);
        if (!state_->IsSettled()) state_->value.emplace(std::move(value));
    }

    void Reject(std::exception_ptr error) const {
        const std::scoped_lock lock(state_->mutex);
        if (!state_->IsSettled()) state_->error = std::move(error);
    }

private:
    using State = typename Future<T>::State;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace torvik
