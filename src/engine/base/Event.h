// A list of handlers. Raising calls them at once, in the order they subscribed, over the list as it was when
// the raise began; one that throws ends the raise. Handlers of a destroyed owner drop out by themselves.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Callback.h"

namespace torvik {

template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Subscribe(Handler handler) {
        std::erase_if(handlers_, [](const Handler& held) { return !held; });
        handlers_.push_back(std::move(handler));
    }

    // Removes the last equal handler, if there is one.
    void Unsubscribe(const Handler& handler) {
        const auto found = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (found != handlers_.rend()) handlers_.erase(std::next(found).base());
    }

    // Removes and then adds, so that the handler is held once.
    void Resubscribe(Handler handler) {
        Unsubscribe(handler);
        Subscribe(std::move(handler));
    }

    void Subscribe(auto* owner, auto function) { Subscribe(Handler(owner, std::move(function))); }
    void Unsubscribe(auto* owner, auto method) { Unsubscribe(Handler(owner, method)); }
    void Resubscribe(auto* owner, auto method) { Resubscribe(Handler(owner, method)); }

    void Clear() { handlers_.clear(); }

    void Raise(Args... args) const {
        for (const Handler& handler : std::vector(handlers_)) handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace torvik
