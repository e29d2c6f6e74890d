// An Event with a static name: `static inline const BusEvent<int> SOMETHING_HAPPENED;`. The name holds
// nothing; the handlers are process state, so they end with the Engine. An argument type that is only
// forward-declared is passed as `const T&`.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/ProcessState.h"

namespace torvik {

template <class... Args>
class BusEvent {
public:
    using Handler = Callback<Args...>;

    constexpr BusEvent() {}
    BusEvent(const BusEvent&) = delete;
    BusEvent& operator=(const BusEvent&) = delete;

    void Subscribe(Handler handler) const { Handlers().Subscribe(std::move(handler)); }
    void Subscribe(auto* owner, auto function) const { Handlers().Subscribe(owner, std::move(function)); }
    void Resubscribe(auto* owner, auto method) const { Handlers().Resubscribe(owner, method); }
    void Unsubscribe(auto* owner, auto method) const { Handlers().Unsubscribe(owner, method); }
    void Raise(Args... args) const { Handlers().Raise(args...); }

private:
    Event<Args...>& Handlers() const { return ProcessStore::Current().At<Event<Args...>>(this); }
};

}  // namespace torvik
