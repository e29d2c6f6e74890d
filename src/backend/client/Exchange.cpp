/*
 * Files each call under a new id, passes it to the transport and leads the arrivals back to their
 * listeners. A call is either in calls_, waiting for the transport, or in cutOff_, waiting for the
 * next Pump to tell it that the network is off.
 */
#include "backend/client/Exchange.h"

#include <utility>

#include "backend/protocol/Api.h"

namespace torvik::backend {

Exchange::Exchange(std::unique_ptr<Transport> transport, std::string serverKey)
    : transport_(std::move(transport)), serverKey_(std::move(serverKey)) {}

// While off, the call skips the transport and its listener goes to cutOff_, not called at once, so
// that callers never hear back before Request or Open returns.
CallId Exchange::Begin(HttpRequest& request, Call call) {
    if (request.port == Port::kGame) request.key = serverKey_;
    const CallId id = ++lastId_;
    if (isOn_) {
        calls_.emplace(id, std::move(call));
    } else {
        cutOff_.emplace(id, std::move(call.listener));
    }
    return id;
}

void Exchange::Request(HttpRequest request, TimeSpan timeout, Listener listener) {
    const CallId id = Begin(request, {std::move(listener)});
    if (isOn_) transport_->Request(id, std::move(request), timeout);
}

CallId Exchange::Open(HttpRequest request, TimeSpan timeout, Listener listener) {
    const CallId id = Begin(request, {.listener = std::move(listener), .isSocket = true});
    if (isOn_) transport_->Open(id, std::move(request), timeout);
    return id;
}

void Exchange::Write(CallId socket, std::string text) {
    if (calls_.contains(socket)) transport_->Write(socket, std::move(text));
}

void Exchange::Close(CallId socket) {
    cutOff_.erase(socket);
    if (calls_.erase(socket) > 0) transport_->Close(socket);
}

void Exchange::Pump() {
    // The list is taken out first, so a listener that asks again while off waits for the next Pump
    // and does not change the map being walked.
    for (const auto& [id, listener] : std::exchange(cutOff_, {})) {
        listener({.id = id, .kind = Arrival::Kind::Lost, .text = "The network is off"});
    }
    for (const Arrival& arrival : transport_->Collect()) Deliver(arrival);
}

void Exchange::Deliver(const Arrival& arrival) {
    const auto found = calls_.find(arrival.id);
    if (found == calls_.end()) return;
    Call& call = found->second;
    if (call.isOpen && arrival.kind == Arrival::Kind::Lost) ++brokenSockets_;
    if (arrival.kind == Arrival::Kind::Opened) call.isOpen = true;

    // A copy, because the erase below, or a Close from within the listener, would destroy the
    // stored one while it is needed.
    const Listener listener = call.listener;
    if (arrival.IsLast()) calls_.erase(found);
    listener(arrival);
}

void Exchange::SetOn(bool isOn) {
    isOn_ = isOn;
    if (isOn) return;
    // Plain requests are left to the transport; their late replies find no id in calls_ and are
    // dropped.
    for (auto& [id, call] : std::exchange(calls_, {})) {
        if (call.isSocket) transport_->Close(id);
        cutOff_.emplace(id, std::move(call.listener));
    }
}

void Exchange::Shutdown() {
    // Goes first, as it closes sockets through the transport. No Pump may follow, since it needs
    // the transport.
    SetOn(false);
    cutOff_.clear();
    transport_.reset();
}

ServiceError ErrorOf(const Arrival& arrival) {
    if (!arrival.text.empty()) return {arrival.status, arrival.text};
    return {arrival.status,
            arrival.status ? "Status " + std::to_string(arrival.status) : "The connection ended"};
}

}  // namespace torvik::backend
