/*
 * Carries HTTP requests and WebSockets to one host over TLS, on a thread of its own. The caller's
 * methods post work to that thread, where a Call resolves the name, connects, shakes hands, checks
 * the certificate and then fetches a reply or opens a socket. Results travel back through the
 * Mailbox, which the caller empties with Collect. A Call is kept alive by its pending handlers and
 * reports its end once, through End. The calls of a transport share one TLS context and the last
 * resumable session.
 */
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "support/net/Certificates.h"
#include "support/net/ServerPins.h"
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

// The last session that the server offered to resume. A connection carries one request, so without it every
// request, and every probe each second, would cost the server a whole handshake. The network thread's.
class Resumption {
public:
    Resumption() = default;
    // The context keeps this object's address, and the destructor frees last_, so a copy would
    // free the session twice.
    Resumption(const Resumption&) = delete;
    ~Resumption() { SSL_SESSION_free(last_); }

    // For a context that serves one host.
    void Serve(ssl::context& context) {
        SSL_CTX* const native = context.native_handle();
        SSL_CTX_set_ex_data(native, Slot(), this);
        SSL_CTX_set_session_cache_mode(native, SSL_SESS_CACHE_CLIENT | SSL_SESS_CACHE_NO_INTERNAL_STORE);
        // A plain function pointer can capture nothing, so the object comes from the context's
        // slot. The call may come during a later read, as TLS 1.3 sends its tickets after the
        // handshake. If the copy fails, the earlier session stays.
        SSL_CTX_sess_set_new_cb(native, [](SSL* tls, SSL_SESSION* session) {
            auto* const self = static_cast<Resumption*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(tls), Slot()));
            // A copy: the connection's own is spoilt for resuming when it ends without a goodbye, as ours do.
            if (SSL_SESSION* const copy = SSL_SESSION_dup(session))
                SSL_SESSION_free(std::exchange(self->last_, copy));
            return 0;
        });
    }

    // The connection takes its own reference, so last_ may be replaced while a handshake uses it.
    // A transport has one host, so a session goes back to the host that gave it.
    void Offer(SSL* tls) const {
        if (last_) SSL_set_session(tls, last_);
    }

private:
    // The context's application data is the verifier's.
    static int Slot() {
        static const int slot = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
        return slot;
    }

    SSL_SESSION* last_ = nullptr;
};

// The system's authorities, read once for all transports: there are many, and reading them takes a while.
// Read again when SSL_CERT_FILE names others.
X509_STORE* SystemAuthorities() {
    static std::mutex mutex;
    static std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(nullptr, X509_STORE_free);
    static std::string readFor;
    const std::scoped_lock lock(mutex);
    const char* const named = std::getenv(X509_get_default_cert_file_env());
    if (!store || readFor != (named ? named : "")) {
        store.reset(X509_STORE_new());
        if (!store) throw std::bad_alloc();
        X509_STORE_set_default_paths(store.get());
        readFor = named ? named : "";
    }
    return store.get();
}

// The system's authorities are asked first; the handshake always completes, and the verdict is read after.
ssl::context MakeTlsContext(Resumption& resumption) {
    ssl::context context(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    PreferQuickKeyExchanges(context);
    // The set1 form takes a reference of its own, so a later reload of the authorities leaves this
    // context its store.
    SSL_CTX_set1_cert_store(context.native_handle(), SystemAuthorities());
    context.set_verify_mode(ssl::verify_peer);
    // Letting a failed check pass does not clear it: OpenSSL keeps the error, and Distrust reads
    // it with SSL_get_verify_result.
    context.set_verify_callback([](bool, ssl::verify_context&) { return true; });
    resumption.Serve(context);
    return context;
}

// The name the certificate must carry for an authority to vouch for it.
void ExpectName(TlsStream& stream, const std::string& host) {
    SSL* const tls = stream.native_handle();
    ErrorCode error;
    // Parsed just to tell a literal address from a name. An address is matched against the
    // certificate's IP entries and sends no server name, which TLS allows for host names alone.
    asio::ip::make_address(host, error);
    if (!error) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host.c_str());
        return;
    }
    SSL_set_tlsext_host_name(tls, host.c_str());
    SSL_set1_host(tls, host.c_str());
}

// Empty when the server may be trusted; otherwise why not.
std::string Distrust(TlsStream& stream, const std::string& host, ServerPins& pins) {
    SSL* const tls = stream.native_handle();
    X509* const certificate = SSL_get0_peer_certificate(tls);
    // Checked before the verdict, because OpenSSL also reports X509_V_OK when no certificate was
    // shown.
    if (!certificate) return "The server showed no certificate";
    if (SSL_get_verify_result(tls) == X509_V_OK) return "";
    if (pins.Admit(host, FingerprintOf(*certificate))) return "";
    return "The server's certificate has changed";
}

void SetHeaders(http::fields& fields, const HttpRequest& request) {
    if (!request.key.empty()) fields.set(kKeyHeader, request.key);
    if (!request.token.empty()) fields.set(http::field::authorization, std::string(kBearer) + request.token);
    if (!request.locale.empty()) fields.set(http::field::accept_language, request.locale);
}

// One request or socket: finds the host and connects, under a deadline, and reports its end once.
class Call final : public WebSocketPipe {
public:
    Call(asio::io_context& io, ssl::context& tls, const Resumption& resumption, ServerPins& pins,
         Mailbox& mailbox, CallId id, std::string host, HttpRequest request)
        : WebSocketPipe(TlsStream(io, tls), kMaxReplyBytes, kSocketIdleLimit),
          resumption_(resumption),
          pins_(pins),
          mailbox_(mailbox),
          id_(id),
          host_(std::move(host)),
          request_(std::move(request)),
          resolver_(io),
          deadline_(io) {}

    void Fetch(TimeSpan timeout) { Connect(timeout, &Call::SendRequest); }
    void Open(TimeSpan timeout) { Connect(timeout, &Call::Handshake); }
    // An open socket writes what is queued, says goodbye and ends through OnEnd. Before it is open
    // there is nothing to finish, so the call ends at once.
    void Close() { isOpen_ ? Finish() : End(Kind::Closed); }

private:
    // A completion handler that keeps the call alive, and ends it on an error.
    template <class Next>
    auto Then(Next next) {
        return [this, self = shared_from_this(), next](ErrorCode error, const auto& result) {
            // A step that completes after the call has ended stops here: End then does nothing,
            // and `next` is not run.
            error || hasEnded_ ? End(Kind::Lost, error.message()) : next(result);
        };
    }

    void Connect(TimeSpan timeout, void (Call::*connected)()) {
        deadline_.expires_after(timeout);
        deadline_.async_wait([this, self = shared_from_this()](ErrorCode cancelled) {
            // The wait may have run out just before the socket opened, with its handler already
            // queued and past cancelling, so isOpen_ is checked as well.
            if (!cancelled && !isOpen_) End(Kind::TimedOut, "The server did not answer in time");
        });
        resolver_.async_resolve(
            host_, std::to_string(request_.port),
            Then([this, connected](const Tcp::resolver::results_type& addresses) {
                asio::async_connect(Socket(), addresses,
                                    Then([this, connected](const Tcp::endpoint&) { ShakeHands(connected); }));
            }));
    }

    // Nothing of the request goes out before the server is trusted.
    void ShakeHands(void (Call::*connected)()) {
        ExpectName(Tls(), host_);
        resumption_.Offer(Tls().native_handle());
        Tls().async_handshake(ssl::stream_base::client,
                              [this, self = shared_from_this(), connected](ErrorCode error) {
                                  if (error || hasEnded_) return End(Kind::Lost, error.message());
                                  if (const std::string why = Distrust(Tls(), host_, pins_); !why.empty())
                                      return End(Kind::Lost, why);
                                  (this->*connected)();
                              });
    }

    TlsStream& Tls() { return Stream().next_layer(); }

    void SendRequest() {
        // An empty body makes a GET, any other a POST, in HTTP/1.1. The message is a member
        // because the write uses it after this method has returned.
        wire_ = {request_.body.empty() ? http::verb::get : http::verb::post, request_.target, 11,
                 request_.body};
        wire_.set(http::field::host, host_);
        SetHeaders(wire_, request_);
        wire_.prepare_payload();
        http::async_write(Tls(), wire_, Then([this](std::size_t) { ReadReply(); }));
    }

    void ReadReply() {
        parser_.body_limit(kMaxReplyBytes);
        http::async_read(Tls(), buffer_, parser_, Then([this](std::size_t) { EndWith(parser_.get()); }));
    }

    void Handshake() {
        Stream().set_option(websocket::stream_base::decorator(
            [this](websocket::request_type& upgrade) { SetHeaders(upgrade, request_); }));
        Stream().async_handshake(verdict_, host_, request_.target,
                                 [this, self = shared_from_this()](ErrorCode error) {
                                     // The server answered with something other than an upgrade.
                                     // Its status and body are reported as a Reply, so a refusal
                                     // with 401 arrives with that status rather than as Lost.
                                     if (error == websocket::error::upgrade_declined)
                                         return EndWith(verdict_);
                                     if (error || hasEnded_) return End(Kind::Lost, error.message());
                                     // Set first, because it changes what Close and the deadline
                                     // do. Opened goes into the mailbox before reading starts, and
                                     // so comes ahead of any Text.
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
        // The flag goes up before the socket is closed below. Closing makes outstanding operations
        // fail; their handlers may come back here, find the flag set, and let go of the Call.
        if (std::exchange(hasEnded_, true)) return;
        mailbox_.Put({id_, kind, status, std::move(text)});
        deadline_.cancel();
        resolver_.cancel();
        Drop();
    }

    const Resumption& resumption_;
    ServerPins& pins_;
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
    WebTransport(std::string host, std::shared_ptr<ServerPins> pins)
        : host_(std::move(host)), pins_(std::move(pins)) {}

    // Stops without finishing what is under way, so those calls report nothing more. Once the
    // thread is joined, it can no longer touch the members about to be destroyed.
    ~WebTransport() override {
        io_.stop();
        thread_.join();
    }

    void Request(CallId id, HttpRequest request, TimeSpan timeout) override {
        asio::post(io_, [=, this] {
            std::make_shared<Call>(io_, tls_, resumption_, *pins_, mailbox_, id, host_, request)
                ->Fetch(timeout);
        });
    }

    void Open(CallId id, HttpRequest request, TimeSpan timeout) override {
        asio::post(io_, [=, this] {
            // Dead entries are cleared away here, including the empty ones that Write and Close
            // leave behind for unknown ids.
            std::erase_if(sockets_, [](const auto& entry) { return entry.second.expired(); });
            const auto call =
                std::make_shared<Call>(io_, tls_, resumption_, *pins_, mailbox_, id, host_, request);
            // Weak, since the pending handlers own the Call. It is entered before Open, and posts
            // run in order, so a Write that follows finds it; the text waits until the handshake
            // is done.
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
    std::shared_ptr<ServerPins> pins_;
    // Declared before tls_, which holds a pointer to it, so it is built first and destroyed later.
    Resumption resumption_;
    ssl::context tls_ = MakeTlsContext(resumption_);
    Mailbox mailbox_;
    // Declared after the members that calls refer to, since destroying it destroys the handlers
    // that still own calls.
    asio::io_context io_{1};
    // Without this, run() would return as soon as there was no work, and later posts would go
    // unserved.
    asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
    std::unordered_map<CallId, std::weak_ptr<Call>> sockets_;  // the network thread's
    // Declared last, so that the thread starts when the other members are ready.
    std::thread thread_{[this] { io_.run(); }};
};

}  // namespace

std::unique_ptr<Transport> MakeWebTransport(std::string host, std::shared_ptr<ServerPins> pins) {
    return std::make_unique<WebTransport>(std::move(host), std::move(pins));
}

}  // namespace torvik
