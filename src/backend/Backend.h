// The outside services in one object: remote configuration, cloud files, time, country, chess moves,
// accounts, leaderboards and live battles. The game holds it in-process; torvik-server puts it behind a
// WebServer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "support/Clock.h"
#include "support/net/WebService.h"

namespace torvik::backend {

// The remote configuration differs: in-process nobody else can join, so the game should not wait for anyone.
enum class Hosting { InProcess, Server };

struct BackendOptions {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;  // empty: nothing is saved
    std::string serverKey;
    Hosting hosting = Hosting::InProcess;
    // Makes every draw repeatable, tokens included. Never for a backend that others can reach.
    std::optional<std::uint64_t> seed;
    // Reads the puzzle bank in the background from the start, so that the first battle holds up no frame. A
    // run that is not in real time saves the work until it needs a battle.
    bool readsAhead = false;
    // Bots fill the boards, shaped by the content's server/rivals.json, as other players would. Only for a
    // backend that serves one player: a shared one's boards hold its real players.
    bool hasRivals = false;
    // New accounts that one address may make in an hour, all at once if it likes.
    int signUpsPerHour = 20;
};

class Backend final : public WebService {
public:
    // `clock` must outlive it.
    Backend(const BackendOptions& options, const Clock& clock);
    ~Backend() override;

    HttpReply Handle(const HttpRequest& request) override;
    HttpReply OpenSocket(const HttpRequest& request, SocketPeer& peer) override;
    void Receive(const SocketPeer& peer, std::string_view text) override;
    void SocketClosed(const SocketPeer& peer) override;
    void Tick() override;

    // The rooms and battles that it holds in memory.
    std::size_t MatchCount() const;

private:
    class Router;
    std::unique_ptr<Router> router_;
};

}  // namespace torvik::backend
