// An open WebSocket, the same at both ends: reads until it ends, and writes in order. Only for the two source
// files beside it, since Beast is slow to compile.
#pragma once

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

namespace torvik::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using Tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;
// Every connection, at either end, is TLS.
using TlsStream = beast::ssl_stream<beast::tcp_stream>;
using WebSocket = websocket::stream<TlsStream, false>;

// Every connection begins with a key exchange, so the quick ones come first whatever the system prefers: the
// library works the larger curves out by slow general arithmetic.
inline void PreferQuickKeyExchanges(ssl::context& context) {
    if (SSL_CTX_set1_groups_list(context.native_handle(), "X25519:P-256:P-384:P-521") != 1)
        throw std::runtime_error("Cannot choose the key exchanges");
}

inline constexpr const char* kKeyHeader = "X-Server-Key";
inline constexpr std::string_view kBearer = "Bearer ";

class WebSocketPipe : public std::enable_shared_from_this<WebSocketPipe> {
public:
    virtual ~WebSocketPipe() = default;

    void Write(std::string text) {
        if (isClosing_) return;
        backlog_ += text.size();
        // The other end has stopped reading.
        if (backlog_ > kMaxBacklog) return Drop();
        outbox_.push_back(std::move(text));
        Flush();
    }

    // Says goodbye once everything is written.
    void Finish() {
        isClosing_ = true;
        Flush();
    }

protected:
    // A silent socket is pinged after half of `idleLimit`, and dropped after all of it.
    WebSocketPipe(TlsStream stream, std::size_t maxMessage, std::chrono::seconds idleLimit)
        : stream_(std::move(stream)) {
        stream_.read_message_max(maxMessage);
        stream_.set_option(websocket::stream_base::timeout{std::chrono::seconds(30), idleLimit, true});
    }

    virtual void OnText(std::string text) = 0;
    virtual void OnEnd(ErrorCode error) = 0;

    WebSocket& Stream() { return stream_; }
    Tcp::socket& Socket() { return beast::get_lowest_layer(stream_).socket(); }

    // To be called when the handshake is done.
    void Start() {
        ErrorCode ignored;
        // The socket's own ping and idle limit take over.
        beast::get_lowest_layer(stream_).expires_never();
        Socket().set_option(Tcp::no_delay(true), ignored);
        isWriting_ = false;
        Flush();
        Read();
    }

    void Drop() {
        isClosing_ = true;
        ErrorCode ignored;
        Socket().close(ignored);
    }

private:
    static constexpr std::size_t kMaxBacklog = 1 << 20;

    void Read() {
        stream_.async_read(inbox_, [this, self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return OnEnd(error);
            OnText(beast::buffers_to_string(inbox_.data()));
            inbox_.clear();
            Read();
        });
    }

    void Flush() {
        if (isWriting_ || (outbox_.empty() && !isClosing_)) return;
        isWriting_ = true;
        if (outbox_.empty()) {
            return stream_.async_close(websocket::close_code::normal,
                                       [self = shared_from_this()](ErrorCode) {});
        }
        stream_.async_write(asio::buffer(outbox_.front()),
                            [this, self = shared_from_this()](ErrorCode error, std::size_t) {
                                if (error) return Drop();
                                backlog_ -= outbox_.front().size();
                                outbox_.pop_front();
                                isWriting_ = false;
                                Flush();
                            });
    }

    WebSocket stream_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    std::size_t backlog_ = 0;
    bool isWriting_ = true;  // the handshake counts as a write
    bool isClosing_ = false;
};

}  // namespace torvik::net
