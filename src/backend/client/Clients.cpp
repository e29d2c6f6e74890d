/*
 * Turns service calls into requests to a shared Exchange and returns futures that settle when a
 * Pump of that Exchange delivers the arrival. Remote config and game server calls go through Ask,
 * which addresses the game port and has Settle turn the arrival into a value or an error. Storage
 * calls Settle itself, so that it can retry first, and Http resolves its future even on failure,
 * with the error named in the response.
 */
#include "backend/client/Clients.h"

#include "backend/client/Exchange.h"
#include "backend/protocol/Api.h"
#include "backend/protocol/AuthToken.h"
#include "support/Json.h"
#include "support/Url.h"

namespace torvik::backend {
namespace {

using namespace std::chrono_literals;

constexpr auto kGameServerTimeout = 5s;
constexpr auto kContentTimeout = 10s;
// On top of the first try, so a download may take three tries of up to ten seconds each.
constexpr int kDownloadRetries = 2;

template <class T>
T ReadJson(const std::string& body) {
    return ParseJson(body).get<T>();
}

std::string ReadText(const std::string& body) {
    return body;
}

Session ReadTokens(const std::string& body) {
    return ReadSession(ReadJson<TokenPair>(body));
}

// Each value has to be a JSON string: a number or a nested object throws, and Settle then rejects
// the promise.
RemoteValues ReadRemoteValues(const std::string& body) {
    return {ReadJson<std::map<std::string, std::string>>(body)};
}

// Anything but a reply with status OK is rejected before the reader sees its text. A body that is
// no JSON, or does not fit T, is rejected with status 0, since the status that came with it was a
// success.
template <class T>
void Settle(const Promise<T>& promise, const Arrival& arrival, T (*read)(const std::string&)) {
    if (!IsSuccess(arrival)) return promise.Reject(std::make_exception_ptr(ErrorOf(arrival)));
    try {
        promise.Resolve(read(arrival.text));
    } catch (const Json::exception&) {
        promise.Reject(std::make_exception_ptr(ServiceError(0, "The server's reply cannot be read")));
    }
}

// The listener keeps a copy of the promise, which shares its state with the returned future, so
// the answer can arrive long after this call is over. With the network off the future is still
// pending on return and is rejected at the next Pump.
template <class T>
Future<T> Ask(Exchange& exchange, HttpRequest request, TimeSpan timeout, T (*read)(const std::string&)) {
    const Promise<T> promise;
    request.port = Port::kGame;
    exchange.Request(std::move(request), timeout,
                     [promise, read](const Arrival& arrival) { Settle(promise, arrival, read); });
    return promise.GetFuture();
}

// Empty for a success. A reply with another status, say 404, is a ProtocolError, and only an
// arrival that is no reply becomes Timeout or ConnectionError.
std::string FailureKind(const Arrival& arrival) {
    if (IsSuccess(arrival)) return {};
    if (arrival.kind == Arrival::Kind::Reply) return "ProtocolError";
    return arrival.kind == Arrival::Kind::TimedOut ? "Timeout" : "ConnectionError";
}

class Http final : public HttpClient {
public:
    Http(std::shared_ptr<Exchange> exchange, std::string locale)
        : exchange_(std::move(exchange)), locale_(std::move(locale)) {}

    // Callers have to look at the response's error, as failures do not reject the future. A url
    // that cannot be parsed gives a future that is already resolved, and no request is made.
    Future<HttpResponse> Get(const std::string& url, TimeSpan timeout) override {
        const std::optional<HttpUrl> address = HttpUrl::Parse(url);
        if (!address) return Future<HttpResponse>::Resolved({.error = "ConnectionError"});

        const Promise<HttpResponse> promise;
        exchange_->Request(
            {.port = address->port, .target = address->target, .locale = locale_}, timeout,
            [promise](const Arrival& arrival) {
                // Without a status the text is a reason, such as "The network is off", and not a
                // body, so it is left out.
                promise.Resolve({arrival.status, arrival.status ? arrival.text : "", FailureKind(arrival)});
            });
        return promise.GetFuture();
    }

private:
    std::shared_ptr<Exchange> exchange_;
    std::string locale_;
};

class RemoteConfig final : public RemoteConfigService {
public:
    explicit RemoteConfig(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}

    Future<RemoteValues> Fetch() override {
        return Ask(*exchange_, {.target = Route::kRemoteConfig}, kContentTimeout, ReadRemoteValues);
    }

private:
    std::shared_ptr<Exchange> exchange_;
};

class Storage final : public CloudStorage {
public:
    explicit Storage(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}

    Future<std::string> Download(const std::string& key) override {
        const Promise<std::string> promise;
        // The key is encoded, or one like a&b would end at the & and start a second parameter.
        Attempt({.port = Port::kGame, .target = std::string(Route::kFile) + "?key=" + PercentEncode(key)},
                promise, kDownloadRetries);
        return promise.GetFuture();
    }

private:
    // Tries again only if no reply came; a reply such as 404 is final. The listener calls back
    // into this object, so a Storage has to live until its downloads have settled.
    void Attempt(const HttpRequest& request, const Promise<std::string>& promise, int retries) {
        exchange_->Request(request, kContentTimeout, [=, this](const Arrival& arrival) {
            if (arrival.kind != Arrival::Kind::Reply && retries > 0)
                return Attempt(request, promise, retries - 1);
            Settle(promise, arrival, ReadText);
        });
    }

    std::shared_ptr<Exchange> exchange_;
};

class GameServer final : public GameServerClient {
public:
    explicit GameServer(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}

    Future<Session> AuthenticateDevice(const std::string& deviceId) override {
        // The empty session means that no token is sent, as there is none before signing in.
        return Call({}, Route::kSignIn, DumpJson(SignInRequest{deviceId}), ReadTokens);
    }

    Future<Session> MoveDevice(const std::string& formerDeviceId, const std::string& deviceId) override {
        return Call({}, Route::kSignIn, DumpJson(SignInRequest{deviceId, formerDeviceId}), ReadTokens);
    }

    // Built from the two tokens without a request, so it does not tell whether the server still
    // accepts them.
    Session RestoreSession(const std::string& authToken, const std::string& refreshToken) const override {
        return ReadSession({authToken, refreshToken});
    }

    Future<Session> RefreshSession(const Session& session) override {
        // Only the refresh token is sent; the session's auth token stays out of the request.
        return Call({}, Route::kRefresh, DumpJson(TokenPair{.refreshToken = session.refreshToken}),
                    ReadTokens);
    }

    Future<User> GetAccount(const Session& session) override {
        return Call(session, Route::kAccount, {}, ReadJson<User>);
    }

    Future<std::vector<User>> GetUsers(const Session& session, const std::vector<std::string>& ids,
                                       const std::vector<std::string>& usernames) override {
        return Call(session, Route::kUsers, DumpJson(UsersRequest{ids, usernames}),
                    ReadJson<std::vector<User>>);
    }

    Future<std::string> Rpc(const Session& session, const std::string& procedure,
                            const std::string& payload) override {
        // An empty payload is sent as {}, so that the body is still valid JSON.
        return Call(session, std::string(Route::kProcedure) + "?name=" + PercentEncode(procedure),
                    payload.empty() ? "{}" : payload, ReadText);
    }

    Future<std::string> RpcOnce(const Session& session, const std::string& procedure,
                                const std::string& payload, const std::string& once) override {
        return Call(session,
                    fmt::format("{}?name={}&once={}", Route::kProcedure, PercentEncode(procedure),
                                PercentEncode(once)),
                    payload.empty() ? "{}" : payload, ReadText);
    }

    Future<LeaderboardPage> ListLeaderboard(const Session& session, const std::string& leaderboardId,
                                            const std::vector<std::string>& ownerIds, int limit) override {
        return Call(session, Route::kLeaderboard,
                    DumpJson(LeaderboardRequest{leaderboardId, ownerIds, limit}), ReadJson<LeaderboardPage>);
    }

    std::unique_ptr<RealtimeSocket> NewSocket() override { return MakeRealtimeSocket(exchange_); }

private:
    // Adds what the requests of this class share: the session's token and the five-second limit.
    template <class T>
    Future<T> Call(const Session& session, std::string target, std::string body,
                   T (*read)(const std::string&)) {
        return Ask(*exchange_,
                   {.target = std::move(target), .body = std::move(body), .token = session.authToken},
                   kGameServerTimeout, read);
    }

    std::shared_ptr<Exchange> exchange_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpClient(std::shared_ptr<Exchange> exchange, std::string locale) {
    return std::make_unique<Http>(std::move(exchange), std::move(locale));
}

std::unique_ptr<RemoteConfigService> MakeRemoteConfigService(std::shared_ptr<Exchange> exchange) {
    return std::make_unique<RemoteConfig>(std::move(exchange));
}

std::unique_ptr<CloudStorage> MakeCloudStorage(std::shared_ptr<Exchange> exchange) {
    return std::make_unique<Storage>(std::move(exchange));
}

std::unique_ptr<GameServerClient> MakeGameServerClient(std::shared_ptr<Exchange> exchange) {
    return std::make_unique<GameServer>(std::move(exchange));
}

}  // namespace torvik::backend
