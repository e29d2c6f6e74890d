/*
 * Answers requests according to the port they came in on. Backend is a shell around Router, which
 * owns the content, the database, the randomness, the battle dealer and the live hub. A request
 * passes a size check, is split into path and query and goes to the handler for its port; errors
 * travel as exceptions until Guarded turns them into a status and a message. Once a socket is
 * open, its messages, its closing and the ticks go straight to the hub, without Guarded.
 */
#include "backend/Backend.h"

#include "backend/Chance.h"
#include "backend/GameApi.h"
#include "backend/Refusal.h"
#include "backend/accounts/Database.h"
#include "backend/chess/ChessMoveServer.h"
#include "backend/content/BattleDealer.h"
#include "backend/content/ContentFolder.h"
#include "backend/content/LookUps.h"
#include "backend/live/LiveHub.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Url.h"

namespace torvik::backend {
namespace {

// Splits a request target at the first question mark: "/new-game?fen=x" gives the path "/new-game"
// and the query "fen=x". Without one, the path is the whole text and the query stays empty.
struct Target {
    explicit Target(std::string_view text) : path(text.substr(0, text.find('?'))) {
        if (path.size() < text.size()) query = ParseQuery(text.substr(path.size() + 1));
    }

    // A missing parameter reads as an empty one, so handlers cannot tell the two apart.
    std::string Value(const std::string& name) const { return query.contains(name) ? query.at(name) : ""; }

    std::string path;
    std::map<std::string, std::string> query;
};

// Turns whatever `answer` throws into an error reply. A parser's message may quote a token, so it is not
// kept.
template <class Answer>
HttpReply Guarded(const Answer& answer) {
    // The specific types have to be caught before std::exception, or their own status would be
    // lost in a 500.
    try {
        return {HttpStatus::kOk, answer()};
    } catch (const Refusal& refusal) {
        return {refusal.Status(), refusal.what()};
    } catch (const ChessRequestError& error) {
        return {error.status, error.what()};
    } catch (const Json::exception&) {
        return {HttpStatus::kBadRequest, "The request cannot be read"};
    } catch (const std::exception& error) {
        Log::Error(std::string("Backend :: ") + error.what());
        return {HttpStatus::kInternalError, "The server has failed"};
    }
}

}  // namespace

class Backend::Router {
public:
    Router(const BackendOptions& options, const Clock& clock)
        : clock_(clock),
          keyHash_(Fingerprint(options.serverKey)),
          overlay_(options.hosting == Hosting::Server ? "server.json" : "in-process.json"),
          content_(options.contentFolder),
          database_(options.dataFolder),
          chance_(options.seed, database_.RunNumber()),
          rivals_(options.hasRivals ? content_.Rivals(overlay_) : std::nullopt),
          signUpsPerHour_(options.signUpsPerHour) {
        if (options.readsAhead) dealer_.ReadAhead();
    }

    std::string Answer(const HttpRequest& request) {
        Require(request.body.size() <= kMaxRequestBytes, HttpStatus::kTooLarge, "The request is too large");
        const Target target(request.target);
        // Game answers are text already, since a cloud file is sent as it stands; the other ports
        // give Json that is still to be dumped.
        if (request.port == Port::kGame) return AnswerGame(target, request);
        return DumpJson(request.port == Port::kChess ? AnswerChess(target) : AnswerLookUp(target, request));
    }

    void OpenSocket(const HttpRequest& request, SocketPeer& peer) {
        // The whole target is compared, so a query string is not accepted here. The server key is
        // checked first, the session token after it in GameApi.
        RequireRoute(request.port == Port::kGame && request.target == Route::kSocket);
        RequireKey(request);
        api_.OpenSocket(request, peer);
    }

    LiveHub& Hub() { return hub_; }

private:
    static void RequireRoute(bool exists) {
        Require(exists, HttpStatus::kNotFound, "There is no such route");
    }

    // By hash, so that the time it takes tells nothing about the key.
    void RequireKey(const HttpRequest& request) const {
        Require(Fingerprint(request.key) == keyHash_, HttpStatus::kForbidden, "The server key is wrong");
    }

    std::string AnswerGame(const Target& target, const HttpRequest& request) {
        // Comes before any route, so even the health check needs the server key. The chess and
        // look-up ports do not ask for it.
        RequireKey(request);
        if (target.path == Route::kHealth) return "{}";
        if (target.path == Route::kRemoteConfig) return DumpJson(content_.RemoteConfig(overlay_));
        if (target.path == Route::kFile) return content_.CloudFile(target.Value("key"));
        return DumpJson(api_.Handle(target.path, {target.Value("name"), target.Value("once")}, request));
    }

    Json AnswerChess(const Target& target) {
        if (target.path == "/new-game") return chess_.NewGame(target.Value("fen"));
        RequireRoute(target.path == "/play-a-bot-move");
        return chess_.PlayABotMove(target.Value("gid"), target.Value("mov"));
    }

    Json AnswerLookUp(const Target& target, const HttpRequest& request) const {
        // Answer sends every port but the game and chess ones here, so the port itself has to be
        // checked.
        RequireRoute(request.port == Port::kLookUp);
        if (target.path == "/get_curr_time") return CurrentTime(clock_);
        RequireRoute(target.path == "/json");
        return CountryOfLocale(request.locale);
    }

    // Members are built in this order, whatever the constructor lists: chance_ needs the run
    // number from database_, rivals_ needs content_ and overlay_, and the dealer, hub and api take
    // references to members above them.
    const Clock& clock_;
    std::string keyHash_;
    std::string overlay_;
    ContentFolder content_;
    Database database_;
    Chance chance_;
    std::optional<RivalShape> rivals_;
    int signUpsPerHour_;
    ChessMoveServer chess_;
    BattleDealer dealer_{content_, database_, chance_};
    LiveHub hub_{dealer_, chance_, clock_};
    GameApi api_{database_, chance_, dealer_, hub_, clock_, signUpsPerHour_, rivals_};
};

Backend::Backend(const BackendOptions& options, const Clock& clock)
    : router_(std::make_unique<Router>(options, clock)) {}

// Defined here, where Router is a complete type, because unique_ptr needs one to delete it.
Backend::~Backend() = default;

HttpReply Backend::Handle(const HttpRequest& request) {
    return Guarded([&] { return router_->Answer(request); });
}

HttpReply Backend::OpenSocket(const HttpRequest& request, SocketPeer& peer) {
    return Guarded([&] {
        router_->OpenSocket(request, peer);
        return std::string();
    });
}

void Backend::Receive(const SocketPeer& peer, std::string_view text) {
    router_->Hub().Receive(peer, text);
}

void Backend::SocketClosed(const SocketPeer& peer) {
    router_->Hub().Disconnect(peer);
}

void Backend::Tick() {
    router_->Hub().Tick();
}

std::size_t Backend::MatchCount() const {
    return router_->Hub().MatchCount();
}

}  // namespace torvik::backend
