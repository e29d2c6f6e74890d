// Stands between the service clients and a transport: numbers their calls, hands each arrival to whoever
// waits for it, and holds the switch that turns the network off. Listeners are called only from Pump.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ServiceError.h"
#include "support/net/Transport.h"

namespace torvik::backend {

class Exchange {
public:
    using Listener = std::function<void(const Arrival&)>;

    Exchange(std::unique_ptr<Transport> transport, std::string serverKey);

    void Request(HttpRequest request, TimeSpan timeout, Listener listener);
    CallId Open(HttpRequest request, TimeSpan timeout, Listener listener);
    void Write(CallId socket, std::string text);
    // Its listener hears no more.
    void Close(CallId socket);

    void Pump();

    void SetOn(bool isOn);
    bool IsOn() const { return isOn_; }
    // Off for good, and lets go of the transport and all listeners.
    void Shutdown();

    // How many open sockets have broken by themselves so far.
    int BrokenSockets() const { return brokenSockets_; }

private:
    struct Call {
        Listener listener;
        bool isSocket = false;
        bool isOpen = false;
    };

    CallId Begin(HttpRequest& request, Call call);
    void Deliver(const Arrival& arrival);

    std::unique_ptr<Transport> transport_;
    std::string serverKey_;
    std::map<CallId, Call> calls_;
    std::map<CallId, Listener> cutOff_;  // yet to hear that the network is off
    CallId lastId_ = 0;
    bool isOn_ = true;
    int brokenSockets_ = 0;
};

inline bool IsSuccess(const Arrival& arrival) {
    return arrival.kind == Arrival::Kind::Reply && arrival.status == HttpStatus::kOk;
}

// For an arrival that is not a success.
ServiceError ErrorOf(const Arrival& arrival);

}  // namespace torvik::backend
