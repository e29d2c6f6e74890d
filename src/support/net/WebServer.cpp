/*
 * Accepts TLS connections on one event loop, reads one HTTP request from each and passes it to a
 * WebService, or turns the connection into a WebSocket. Loop admits a connection through the
 * Doorman and starts a Visit, which handshakes and reads at once but waits in House for its turn
 * to be served. A Visit then answers and closes, or moves its stream and its Place into a
 * ServerSocket. Pending handlers and queued requests keep these objects alive, so House must
 * outlive them.
 */
#include "support/net/WebServer.h"

#include <sys/resource.h>

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <list>
#include <set>

#include "support/net/Doorman.h"
#include "support/net/WebSocketPipe.h"

namespace torvik {
namespace {

using namespace net;
using namespace std::chrono_literals;
using WireRequest = http::request<http::string_body>;
using Executor = Tcp::socket::executor_type;
using Place = std::unique_ptr<Doorman::Place>;

constexpr std::size_t kMaxConnections = 8192;
constexpr std::size_t kMaxConnectionsPerAddress = 2048;
// Set once when a Visit starts and not renewed, so it covers the handshake, the reading, the wait
// for a turn, the answer and the draining together. A caller that sends a byte now and then gains
// no time by it.
constexpr auto kRequestTimeLimit = 10s;
constexpr auto kSocketIdleLimit = 30s;
constexpr auto kTickInterval = 20ms;

ssl::context MakeTlsContext(const CertificateFiles& files) {
    ssl::context context(ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    PreferQuickKeyExchanges(context);
    // Thousands of sockets sit idle between moves; each would otherwise keep two record buffers.
    SSL_CTX_set_mode(context.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    context.use_certificate_chain_file(files.certificate.string());
    context.use_private_key_file(files.key.string(), ssl::context::pem);
    return context;
}

// What the connections of one server share.
struct House {
    WebService& service;
    ssl::context tls;
    // Sockets whose SocketClosed is still owed to the service. They are not owned here: an entry
    // goes in once the service has agreed, and comes out in Release.
    std::set<const SocketPeer*> sockets;
    Doorman doorman{kMaxConnections, kMaxConnectionsPerAddress};

    void Queue(const Executor& executor, const std::string& address, std::function<void()> request) {
        // A queue that holds requests already has its next round posted, and a second chain would
        // serve two requests to a round. The post runs later, so it finds the request queued
        // below.
        if (!doorman.HasRequests()) ServeInTurn(executor);
        doorman.Queue(address, std::move(request));
    }

    // One request to each round of the loop, so that a flood of them never holds up the battles' sockets.
    void ServeInTurn(const Executor& executor) {
        asio::post(executor, [this, executor] {
            doorman.ServeNext();
            if (doorman.HasRequests()) ServeInTurn(executor);
        });
    }

    void Release(const SocketPeer& socket) {
        if (sockets.erase(&socket) > 0) service.SocketClosed(socket);
    }
};

// Copies everything out of the parser. An absent header becomes an empty string, and an
// authorization of another scheme gives no token: "Bearer abc" yields "abc" once the seven
// characters of the prefix are cut, "Basic abc" yields nothing.
HttpRequest Unpack(const WireRequest& wire, std::uint16_t port, const std::string& caller) {
    const std::string authorization(wire[http::field::authorization]);
    return {.port = port,
            .caller = caller,
            .target = std::string(wire.target()),
            .body = wire.body(),
            .key = std::string(wire[kKeyHeader]),
            .token = authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "",
            .locale = std::string(wire[http::field::accept_language])};
}

class ServerSocket final : public WebSocketPipe, public SocketPeer {
public:
    ServerSocket(const Executor& executor, House& house)
        : WebSocketPipe(TlsStream(executor, house.tls), kMaxRequestBytes, kSocketIdleLimit), house_(house) {}

    void Accept(TlsStream stream, Place place, const WireRequest& upgrade) {
        place_ = std::move(place);
        Stream().next_layer() = std::move(stream);
        Stream().async_accept(
            upgrade, [this, self = shared_from_this()](ErrorCode error) { error ? OnEnd(error) : Start(); });
    }

    // Text sent before the handshake is done waits in the outbox, so the service may send from
    // within OpenSocket.
    void Send(std::string text) override { Write(std::move(text)); }
    void Close() override { Finish(); }

private:
    void OnText(std::string text) override { house_.service.Receive(*this, text); }
    // Reached when the handshake fails or reading ends, also after Drop has closed the socket. The
    // running handler still holds the object, so the reference is good throughout SocketClosed.
    void OnEnd(ErrorCode) override { house_.Release(*this); }

    House& house_;
    Place place_;
};

// A connection carries one request, or becomes a socket. One that does not begin with TLS is closed
// unanswered.
class Visit : public std::enable_shared_from_this<Visit> {
public:
    Visit(Tcp::socket socket, Place place, std::uint16_t port, House& house)
        : stream_(beast::tcp_stream(std::move(socket)), house.tls),
          place_(std::move(place)),
          port_(port),
          house_(house) {}

    void Start() {
        beast::get_lowest_layer(stream_).expires_after(kRequestTimeLimit);
        stream_.async_handshake(ssl::stream_base::server, [self = shared_from_this()](ErrorCode error) {
            if (!error) self->Read();
        });
    }

private:
    void Read() {
        parser_.body_limit(kMaxRequestBytes);
        http::async_read(stream_, buffer_, parser_,
                         [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
        if (error == http::error::body_limit) return Answer({HttpStatus::kTooLarge});
        if (error) return Answer({HttpStatus::kBadRequest});
        // No operation is pending during the wait, so the reference in the queued function is what
        // keeps the Visit alive.
        house_.Queue(Socket().get_executor(), place_->address,
                     [self = shared_from_this()] { self->Serve(); });
    }

    void Serve() {
        const HttpRequest request = Unpack(parser_.get(), port_, place_->address);
        if (!websocket::is_upgrade(parser_.get())) return Answer(house_.service.Handle(request));

        const auto socket = std::make_shared<ServerSocket>(Socket().get_executor(), house_);
        HttpReply verdict = house_.service.OpenSocket(request, *socket);
        // The stream has not been moved yet, so a refusal can still go out as an ordinary reply.
        // The ServerSocket then dies unregistered.
        if (verdict.status != HttpStatus::kOk) return Answer(std::move(verdict));
        house_.sockets.insert(socket.get());
        // From here on stream_ and place_ are moved from and must not be used. The Place goes
        // along so that it lasts as long as the socket.
        socket->Accept(std::move(stream_), std::move(place_), parser_.get());
    }

    Tcp::socket& Socket() { return beast::get_lowest_layer(stream_).socket(); }

    void Answer(HttpReply reply) {
        response_.result(static_cast<unsigned>(reply.status));
        response_.set(http::field::content_type,
                      reply.body.starts_with('{') ? "application/json" : "text/plain; charset=utf-8");
        response_.keep_alive(false);
        response_.body() = std::move(reply.body);
        response_.prepare_payload();
        // The response is a member because the write uses it after this method has returned.
        http::async_write(stream_, response_, [self = shared_from_this()](ErrorCode error, std::size_t) {
            self->Socket().shutdown(Tcp::socket::shutdown_send, error);
            self->Drain();
        });
    }

    // Closing on unread bytes would reset the connection, and the caller might lose the answer. They are
    // read beneath the encryption, since nothing in them matters any more.
    void Drain() {
        // The bytes are never committed to the buffer, so each round reuses the same space. It
        // ends when the caller closes or when the request's time limit, still running, expires.
        beast::get_lowest_layer(stream_).async_read_some(
            buffer_.prepare(1024), [self = shared_from_this()](ErrorCode error, std::size_t) {
                if (!error) self->Drain();
            });
    }

    TlsStream stream_;
    Place place_;
    std::uint16_t port_;
    House& house_;
    beast::flat_buffer buffer_;
    http::request_parser<http::string_body> parser_;
    http::response<http::string_body> response_;
};

}  // namespace

class WebServer::Loop {
public:
    Loop(WebService& service, const std::string& address, std::span<const std::uint16_t> ports,
         const CertificateFiles& certificate)
        : house_{service, MakeTlsContext(certificate)} {
        const asio::ip::address ip = Tcp::resolver(io_).resolve(address, "")->endpoint().address();
        for (const std::uint16_t port : ports)
            Accept(acceptors_.emplace_back(io_, Tcp::endpoint(ip, port)), port);
        Tick();
    }

    // Queued requests go first, while the io_ that their connections use still exists. Each
    // Release removes one entry, so the loop ends, and the service hears of every open socket
    // before io_ destroys the handlers that own them.
    ~Loop() {
        house_.doorman.DropRequests();
        while (!house_.sockets.empty()) house_.Release(**house_.sockets.begin());
    }

    void Run() { io_.run(); }
    void Stop() { io_.stop(); }

    void StopOnSignal() {
        signals_.add(SIGINT);
        signals_.add(SIGTERM);
        signals_.async_wait([this](ErrorCode, int) { Stop(); });
    }

private:
    void Accept(Tcp::acceptor& acceptor, std::uint16_t port) {
        // The acceptor is captured by reference, which std::list allows: adding later ports does
        // not move earlier ones.
        acceptor.async_accept([this, &acceptor, port](ErrorCode error, Tcp::socket socket) {
            // Most likely out of descriptors: trying again at once would spin.
            if (error) return resting_.push_back([this, &acceptor, port] { Accept(acceptor, port); });
            const std::string address = socket.remote_endpoint(error).address().to_string();
            if (Place place = house_.doorman.Admit(address)) {
                std::make_shared<Visit>(std::move(socket), std::move(place), port, house_)->Start();
            }
            Accept(acceptor, port);
        });
    }

    void Tick() {
        ticker_.expires_after(kTickInterval);
        ticker_.async_wait([this](ErrorCode) {
            house_.service.Tick();
            for (const auto& resume : std::exchange(resting_, {})) resume();
            Tick();
        });
    }

    // Declared before io_ so that it is destroyed after it: destroying io_ drops the pending
    // handlers, and with them connections that still refer to house_ and hold Places from its
    // doorman.
    House house_;
    asio::io_context io_{1};
    asio::steady_timer ticker_{io_};
    asio::signal_set signals_{io_};
    std::list<Tcp::acceptor> acceptors_;
    std::vector<std::function<void()>> resting_;
};

WebServer::WebServer(WebService& service, const std::string& address, std::span<const std::uint16_t> ports,
                     const CertificateFiles& certificate)
    : loop_(std::make_unique<Loop>(service, address, ports, certificate)) {}

WebServer::~WebServer() = default;

void WebServer::Run() {
    loop_->Run();
}

void WebServer::Stop() {
    loop_->Stop();
}

void WebServer::StopOnSignal() {
    loop_->StopOnSignal();
}

// Raises the soft limit to the hard one, which needs no privilege. On failure the process goes on
// with the limit it had.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace torvik
