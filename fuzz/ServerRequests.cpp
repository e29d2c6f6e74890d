// The server's requests, handed to the backend as the web server hands them over. The first byte says how:
// bits 0-1 the port (game, time and country, chess, or none of them), bit 2 a wrong server key, bits 3-4 the
// token (a player's, none, or one from the input), and bit 5 the socket instead of a request. A request is
// its target on the first line and its body after. Over the socket, two signed-in players send one frame a
// line, each line opening with the player's digit. The backend must answer everything, never with a failure
// of its own, and what it sends must be JSON.
#include "backend/Backend.h"
#include "backend/protocol/Api.h"
#include "fuzz/FuzzInput.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik::fuzz {
namespace {

using namespace std::chrono_literals;

constexpr const char* kKey = "fuzz-key";

struct Server {
    Server() : backend(Options(), clock) {
        for (const char* device : {"device-ann", "device-bob"}) {
            const HttpReply reply = backend.Handle({.port = backend::Port::kGame,
                                                    .target = backend::Route::kSignIn,
                                                    .body = DumpJson(Json{{"deviceId", device}}),
                                                    .key = kKey});
            tokens.push_back(ParseJson(reply.body).at("authToken").get<std::string>());
        }
    }

    static backend::BackendOptions Options() {
        return {.contentFolder = TORVIK_CONTENT_DIR,
                .serverKey = kKey,
                .hosting = backend::Hosting::Server,
                .seed = 1};
    }

    ManualClock clock{UtcTime{} + 24h * 20'000};
    backend::Backend backend;
    std::vector<std::string> tokens;
};

class Player final : public SocketPeer {
public:
    void Send(std::string text) override {
        try {
            ParseJson(text);
        } catch (const Json::exception&) {
            Require(false, "every frame is JSON");
        }
    }
    void Close() override { isOpen = false; }

    bool isOpen = true;
};

void RequireNoThrow(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        Require(false, "the backend throws nothing");
    }
}

void Talk(Server& server, const HttpRequest& request, FuzzInput& input) {
    std::array<Player, 2> players;
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        HttpRequest opening = request;
        if (seat == 1) opening.token = server.tokens[1];
        RequireNoThrow([&] { server.backend.OpenSocket(opening, players[seat]); });
    }
    while (!input.IsEmpty()) {
        const std::string_view line = input.Part();
        Player& player = players[!line.empty() && line.front() == '1'];
        if (player.isOpen)
            RequireNoThrow([&] { server.backend.Receive(player, line.substr(!line.empty())); });
        server.clock.Advance(1s);
        RequireNoThrow([&] { server.backend.Tick(); });
    }
    for (Player& player : players) RequireNoThrow([&] { server.backend.SocketClosed(player); });
}

void Ask(Server& server, const HttpRequest& request) {
    HttpReply reply;
    RequireNoThrow([&] { reply = server.backend.Handle(request); });
    Require(reply.status != HttpStatus::kInternalError, "the backend never fails of itself");
    const bool isFile =
        request.port == backend::Port::kGame && request.target.starts_with(backend::Route::kFile);
    if (reply.status != HttpStatus::kOk || isFile) return;
    try {
        ParseJson(reply.body);
    } catch (const Json::exception&) {
        Require(false, "an answer is JSON");
    }
}

}  // namespace
}  // namespace torvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvik;
    Log::SetFilter(Log::Level::Exception);
    static fuzz::Server server;
    fuzz::FuzzInput input(data, size);
    const std::uint8_t how = input.Byte();
    HttpRequest request{.key = how & 4 ? "wrong" : fuzz::kKey};
    constexpr std::uint16_t kPorts[] = {backend::Port::kGame, backend::Port::kLookUp, backend::Port::kChess,
                                        80};
    request.port = kPorts[how & 3];
    const int token = (how >> 3) & 3;
    if (token == 0) request.token = server.tokens[0];
    if (token >= 2) request.token = std::string(input.Part());
    if (how & 32) {
        request.port = backend::Port::kGame;
        request.target = backend::Route::kSocket;
        fuzz::Talk(server, request, input);
    } else {
        request.target = std::string(input.Part());
        request.body = std::string(input.Rest());
        fuzz::Ask(server, request);
    }
    server.clock.Advance(std::chrono::seconds(1));
    return 0;
}
