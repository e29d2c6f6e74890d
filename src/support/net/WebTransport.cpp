#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "support/net/Transport.h"
#include "support/net/WebSocketPipe.h"

namespace torvik {
namespace {

using namespace net;
using namespace std::chrono_literals;
using Kind = Arrival::Kind;

constexpr std::size_t kMaxReplyBytes = 16 << 20;
constexpr auto kSocketIdleLimit = 20s;

// Where the network thread leaves what the caller collects.
class Mailbox {
public:
    void Put(Arrival arrival) {
        const std::scoped_lock lock(mutex_);
        arrivals_.push_back(std::move(arrival));
    }

    std::vector<Arrival> TakeAll() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(arrivals_, {});
    }

private:
    std::mutex mutex_;
    std::vector<Arrival> arrivals_;
};

void SetHeaders(http::fields& fields, const HttpRequest& request) {
    if (!request.key.empty()) fields.set(kKeyHeader, request.key);
    if (!request.token.empty()) fields.set(http::field::authorization, std::string(kBearer) + request.token);
    if (!request.locale.empty()) fields.set(http::field::accept_language, request.locale);
}

// One request or socket: finds the host and connects, under a deadline, and reports its end once.
class Call final : public WebSocketPipe {
public:
    Call(asio::io_context& io, Mailbox& mailbox, CallId id, std::string host, HttpRequest request)
        : WebSocketPipe(Tcp::socket(io), kMaxReplyBytes, kSocketIdleLimit),
          mailbox_(mailbox),
          id_(id),
          host_(std::move(host)),
          request_(std::move(request)),
          resolver_(io),
          deadline_(io) {}

    void Fetch(TimeSpan timeout) { Connect(timeout, &Call::SendRequest); }
    void Open(TimeSpan timeout) { Connect(timeout, &Call::Handshake); }
    void Close() { isOpen_ ? Finish() : End(Kind::Closed); }

private:
    // A completion handler that keeps the call alive, and ends it on an error.
    template <class Next>
    auto Then(Next next) {
        return [this, self = shared_from_this(), next](ErrorCode error, const auto& result) {
            error || hasEnded_ ? End(Kind::Lost, error.message()) : next(result);
        };
    }

    void Connect(TimeSpan timeout, void (Call::*connected)()) {
        deadline_.expires_after(timeout);
        deadline_.async_wait([this, self = shared_from_this()](ErrorCode cancelled) {
            if (!cancelled && !isOpen_) End(Kind::TimedOut, "The server did not answer in time");
        });
        resolver_.async_resolve(
            host_, std::to_string(request_.port),
            Then([this, connected](const Tcp::resolver::results_type& addresses) {
                asio::async_connect(Stream().next_layer(), addresses,
                                    Then([this, connected](const Tcp::endpoint&) { (this->*connected)(); }));
            }));
    }

    void SendRequest() {
        wire_ = {request_.body.empty() ? http::verb::get : http::verb::post, request_.target, 11,
                 request_.body};
        wire_.set(http::field::host, host_);
        SetHeaders(wire_, request_);
        wire_.prepare_payload();
        http::async_write(Stream().next_layer(), wire_, Then([this](std::size_t) { ReadReply(); }));
    }

    void ReadReply() {
        parser_.body_limit(kMaxReplyBytes);
        http::async_read(Stream().next_layer(), buffer_, parser_,
                         Then([this](std::size_t) { EndWith(parser_.get()); }));
    }

    void Handshake() {
        Stream().set_option(websocket::stream_base::decorator(
            [this](websocket::request_type& upgrade) { SetHeaders(upgrade, request_); }));
        Stream().async_handshake(verdict_, host_, request_.target,
                                 [this, self = shared_from_this()](ErrorCode error) {
                                     if (error == websocket::error::upgrade_declined)
                                         return EndWith(verdict_);
                                     if (error || hasEnded_) return End(Kind::Lost, error.message());
                                     isOpen_ = true;
                                     deadline_.cancel();
                                     mailbox_.Put({id_, Kind::Opened});
                                     Start();
                                 });
    }

    void OnText(std::string text) override { mailbox_.Put({id_, Kind::Text, 0, std::move(text)}); }

    void OnEnd(ErrorCode error) override {
        End(error == websocket::error::closed ? Kind::Closed : Kind::Lost, error.message());
    }

    void EndWith(http::response<http::string_body>& reply) {
        End(Kind::Reply, std::move(reply.body()), static_cast<int>(reply.result_int()));
    }

    void End(Kind kind, std::string text = {}, int status = 0) {
        if (std::exchange(hasEnded_, true)) return;
        mailbox_.Put({id_, kind, status, std::move(text)});
        deadline_.cancel();
        resolver_.cancel();
        Drop();
    }

    Mailbox& mailbox_;
    CallId id_;
    std::string host_;
    HttpRequest request_;
    Tcp::resolver resolver_;
    asio::steady_timer deadline_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> wire_;
    http::response_parser<http::string_body> parser_;
    websocket::response_type verdict_;
    bool isOpen_ = false;
    bool hasEnded_ = false;
};

class WebTransport final : public Transport {
public:
    explicit WebTransport(std::string host) : host_(std::move(host)) {}

    ~WebTransport() override {
        io_.stop();
        thread_.join();
    }

    void Request(CallId id, HttpRequest request, TimeSpan timeout) override {
        asio::post(io_,
                   [=, this] { std::make_shared<Call>(io_, mailbox_, id, host_, request)->Fetch(timeout); });
    }

    void Open(CallId id, HttpRequest request, TimeSpan timeout) override {
        asio::post(io_, [=, this] {
            std::erase_if(sockets_, [](const auto& entry) { return entry.second.expired(); });
            const auto call = std::make_shared<Call>(io_, mailbox_, id, host_, request);
            sockets_[id] = call;
            call->Open(timeout);
        });
    }

    void Write(CallId id, std::string text) override {
        asio::post(io_, [this, id, text = std::move(text)]() mutable {
            if (const auto call = sockets_[id].lock()) call->Write(std::move(text));
        });
    }

    void Close(CallId id) override {
        asio::post(io_, [this, id] {
            if (const auto call = sockets_[id].lock()) call->Close();
        });
    }

    std::vector<Arrival> Collect() override { return mailbox_.TakeAll(); }

private:
    std::string host_;
    Mailbox mailbox_;
    asio::io_context io_{1};
    asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
    std::unordered_map<CallId, std::weak_ptr<Call>> sockets_;  // the network thread's
    std::thread thread_{[this] { io_.run(); }};
};

}  // namespace

std::unique_ptr<Transport> MakeWebTransport(std::string host) {
    return std::make_unique<WebTransport>(std::move(host));
}

}  // namespace torvik
