/*
 * Queues calls as closures in line_ and runs them against the service in Collect, in the order
 * they were made. Replies and whatever the service sends through a Peer gather in arrivals_, which
 * Collect hands over. Each socket has a Peer in peers_ from its opening until Release.
 */
#include "backend/client/InProcessTransport.h"

#include <functional>
#include <map>
#include <utility>

namespace torvik::backend {
namespace {

using Kind = Arrival::Kind;

class Peer final : public SocketPeer {
public:
    Peer(CallId id, std::vector<Arrival>& arrivals) : id_(id), arrivals_(arrivals) {}

    void Send(std::string text) override { arrivals_.push_back({id_, Kind::Text, 0, std::move(text)}); }
    void Close() override { arrivals_.push_back({id_, Kind::Closed}); }

private:
    CallId id_;
    // Refers to the transport's own list, so a Peer must not outlive the transport.
    std::vector<Arrival>& arrivals_;
};

class InProcessTransport final : public Transport {
public:
    explicit InProcessTransport(std::shared_ptr<WebService> service) : service_(std::move(service)) {}

    // Tells the service about each remaining socket while its Peer still exists, as the service
    // may live on.
    ~InProcessTransport() override {
        while (!peers_.empty()) Release(peers_.begin()->first);
    }

    void Request(CallId id, HttpRequest request, TimeSpan) override {
        line_.emplace_back(
            [this, id, request = std::move(request)] { Answer(id, service_->Handle(request)); });
    }

    void Open(CallId id, HttpRequest request, TimeSpan) override {
        // The Peer exists before the service decides, so that it can be handed over. The map keeps
        // its address stable while other sockets come and go.
        line_.emplace_back([this, id, request = std::move(request)] {
            HttpReply verdict =
                service_->OpenSocket(request, peers_.try_emplace(id, id, arrivals_).first->second);
            if (verdict.status != HttpStatus::kOk) return Answer(id, std::move(verdict));
            arrivals_.push_back({id, Kind::Opened});
        });
    }

    void Write(CallId id, std::string text) override {
        line_.emplace_back([this, id, text = std::move(text)] {
            // Checked when the call runs, since the socket may have gone after the text was
            // queued.
            if (peers_.contains(id)) service_->Receive(peers_.at(id), text);
        });
    }

    void Close(CallId id) override {
        line_.emplace_back([this, id] { Release(id); });
    }

    std::vector<Arrival> Collect() override {
        // The line is emptied first, so calls added meanwhile wait for the next Collect.
        for (const auto& call : std::exchange(line_, {})) call();
        service_->Tick();
        // Taken out before the releases, so anything the service sends while hearing of a closed
        // socket is kept for the next Collect.
        std::vector<Arrival> arrivals = std::exchange(arrivals_, {});
        for (const Arrival& arrival : arrivals) {
            if (arrival.IsLast()) Release(arrival.id);
        }
        return arrivals;
    }

private:
    void Answer(CallId id, HttpReply reply) {
        arrivals_.push_back({id, Kind::Reply, reply.status, std::move(reply.body)});
    }

    void Release(CallId id) {
        // The extracted node keeps the Peer alive through SocketClosed, and a second release of
        // the same id does nothing.
        if (const auto peer = peers_.extract(id)) service_->SocketClosed(peer.mapped());
    }

    std::shared_ptr<WebService> service_;
    std::vector<std::function<void()>> line_;
    std::vector<Arrival> arrivals_;
    std::map<CallId, Peer> peers_;
};

}  // namespace

std::unique_ptr<Transport> MakeInProcessTransport(std::shared_ptr<WebService> service) {
    return std::make_unique<InProcessTransport>(std::move(service));
}

}  // namespace torvik::backend
