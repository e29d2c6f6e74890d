/*
 * Implements the realtime socket as one long-lived Exchange call over which frames pass both ways.
 * Requests that expect an answer are numbered and wait in a map until a frame with the same number
 * settles their promise, while messages from the server and changes of state are queued as events
 * that run in Poll. Closing, losing the connection and destruction all go through End, which fails
 * whatever is still pending.
 */
#include <deque>
#include <utility>

#include "backend/client/Clients.h"
#include "backend/client/Exchange.h"
#include "backend/protocol/Api.h"
#include "support/Json.h"

namespace torvik::backend {
namespace {

constexpr auto kConnectTimeout = std::chrono::seconds(30);

std::exception_ptr NotConnected() {
    return std::make_exception_ptr(ServiceError(0, "The socket is not connected"));
}

class Socket final : public RealtimeSocket {
public:
    explicit Socket(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
    // The callback given to the exchange captures this, so the call has to be closed before the
    // socket is gone.
    ~Socket() override { Close(); }

    Future<> Connect(const Session& session) override {
        // A second Connect while connecting or connected shares the first promise. Once End has
        // set id_ back to 0, a new attempt needs a new promise, because the old one is already
        // settled.
        if (id_ == 0) {
            connecting_ = {};
            id_ = exchange_->Open({.port = Port::kGame, .target = Route::kSocket, .token = session.authToken},
                                  kConnectTimeout, [this](const Arrival& arrival) { OnArrival(arrival); });
        }
        return connecting_.GetFuture();
    }

    void Close() override { End(NotConnected()); }
    bool IsConnected() const override { return isOpen_ && exchange_->IsOn(); }

    Future<> UpdateStatus(const std::string& status) override { return Call(Frame::kStatus, status); }

    Future<std::string> AddTicket(const MatchmakerRequest& request) override {
        return Call<std::string>(Frame::kAddTicket, request);
    }

    Future<> RemoveTicket(const std::string& ticket) override { return Call(Frame::kRemoveTicket, ticket); }

    Future<JoinedMatch> JoinMatch(const std::string& matchId) override {
        return Call<JoinedMatch>(Frame::kJoin, matchId);
    }

    Future<> LeaveMatch(const std::string& matchId) override { return Call(Frame::kLeave, matchId); }

    // Resolves as soon as the frame is handed to the exchange. The frame bears no call number, so
    // success does not mean that the server has received it.
    Future<> SendToMatch(const MatchMessage& message) override {
        const Promise<> sent;
        if (IsConnected()) {
            exchange_->Write(id_, Frame::Write(Frame::kMessage, message));
            sent.Resolve();
        } else {
            sent.Reject(NotConnected());
        }
        return sent.GetFuture();
    }

    void Poll() override {
        // A handler may throw, or destroy the socket; either way the other events are not mishandled.
        const auto events = events_;
        // The local pointer keeps the queue alive when a handler destroys the socket. The count
        // then falls to 1 and the loop stops, before it runs events whose captured this no longer
        // exists.
        while (events.use_count() > 1 && !events->empty()) {
            // Moved out and removed before the call, so that an event whose handler throws, or
            // calls Poll again, does not run twice.
            const std::function<void()> event = std::move(events->front());
            events->pop_front();
            event();
        }
    }

private:
    struct Waiting {
        std::function<void(const Json&)> resolve;
        std::function<void(std::exception_ptr)> reject;
    };

    // Sends a numbered frame and returns a future that OnFrame settles when the answer comes, or
    // End rejects. With T left as std::monostate the data of the answer is ignored.
    template <class T = std::monostate>
    Future<T> Call(const char* type, const Json& data) {
        const Promise<T> promise;
        if (!IsConnected()) {
            promise.Reject(NotConnected());
            return promise.GetFuture();
        }
        const auto resolve = [promise](const Json& answer) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                promise.Resolve();
            } else {
                promise.Resolve(answer.get<T>());
            }
        };
        // Registered before the write, so that the entry exists whenever the answer comes. Numbers
        // start at 1, which leaves 0 for frames without one.
        waiting_[++lastCall_] = {resolve, [promise](std::exception_ptr error) { promise.Reject(error); }};
        exchange_->Write(id_, Frame::Write(type, data, lastCall_));
        return promise.GetFuture();
    }

    // The handler is looked up when the event runs, so one set after the arrival but before Poll
    // still gets it. It is called through a copy, which stays valid if the handler replaces itself
    // or destroys the socket.
    template <class... Args>
    void Queue(std::function<void(const Args&...)> Handlers::* handler, Args... args) {
        events_->emplace_back([this, handler, args...] {
            if (const auto call = on.*handler) call(args...);
        });
    }

    void OnArrival(const Arrival& arrival) {
        if (arrival.kind == Arrival::Kind::Opened) {
            isOpen_ = true;
            connecting_.Resolve();
            Queue(&Handlers::connected);
        } else if (arrival.kind == Arrival::Kind::Text) {
            OnText(arrival.text);
        } else {
            // Any other kind means that the connection ended or could not be made. A plain Closed
            // queues no error event, and End adds the closed event only if the socket had opened.
            const ServiceError error = ErrorOf(arrival);
            if (arrival.kind != Arrival::Kind::Closed) Queue(&Handlers::error, std::string(error.what()));
            End(std::make_exception_ptr(error));
        }
    }

    void OnText(const std::string& text) {
        try {
            const Json frame = ParseJson(text);
            int call = 0;
            ReadMember(frame, "call", call);
            OnFrame(frame.at("type").get<std::string>(), frame.at("data"), call);
        } catch (const Json::exception&) {
            Queue(&Handlers::error, std::string("The server sent something that cannot be read"));
        }
    }

    void OnFrame(const std::string& type, const Json& data, int call) {
        if (type == Frame::kMessage) return Queue(&Handlers::matchMessage, data.get<MatchMessage>());
        if (type == Frame::kPresence) return Queue(&Handlers::matchPresence, data.get<MatchPresence>());
        if (type == Frame::kMatched)
            return Queue(&Handlers::matchmakerMatched, data.get<MatchmakerMatched>());

        const auto found = waiting_.find(call);
        // An answer to a call that is no longer waiting, for instance after a reconnect, is
        // dropped.
        if (found == waiting_.end()) return;
        if (type == Frame::kAnswer) {
            found->second.resolve(data);
        } else {
            int status = HttpStatus::kInternalError;
            ReadMember(data, "status", status);
            found->second.reject(std::make_exception_ptr(ServiceError(status, data.value("message", ""))));
        }
        waiting_.erase(found);
    }

    // Each exchange empties its member before the old value is used, so a second End, as when the
    // destructor follows a drop, finds no waiting calls and queues no second closed event. It may
    // still pass id 0 to the exchange and reject a settled connecting_, so both have to tolerate
    // that.
    void End(const std::exception_ptr& reason) {
        exchange_->Close(std::exchange(id_, 0));
        connecting_.Reject(reason);
        for (const auto& [call, waiting] : std::exchange(waiting_, {})) waiting.reject(reason);
        if (std::exchange(isOpen_, false)) Queue(&Handlers::closed);
    }

    using Events = std::deque<std::function<void()>>;

    std::shared_ptr<Exchange> exchange_;
    CallId id_ = 0;  // while connecting or connected
    bool isOpen_ = false;
    Promise<> connecting_;
    int lastCall_ = 0;
    std::map<int, Waiting> waiting_;
    std::shared_ptr<Events> events_ = std::make_shared<Events>();
};

}  // namespace

std::unique_ptr<RealtimeSocket> MakeRealtimeSocket(std::shared_ptr<Exchange> exchange) {
    return std::make_unique<Socket>(std::move(exchange));
}

}  // namespace torvik::backend
