/*
 * Serves the game's own routes, from signing in to leaderboards and named procedures. Handle
 * brings the leaderboards up to date, then runs Answer inside one Atomically call; Answer settles
 * who is calling and passes procedures on to Call. Accounts, sessions and leaderboards share one
 * database, while live play is reached through the hub. A request is turned down by throwing, so
 * nothing after the failed step runs.
 */
#include "backend/GameApi.h"

#include "backend/Chance.h"
#include "backend/Refusal.h"
#include "backend/accounts/Database.h"
#include "backend/accounts/Rivals.h"
#include "backend/content/BattleDealer.h"
#include "backend/live/LiveHub.h"
#include "backend/protocol/Names.h"
#include "backend/protocol/Procedures.h"
#include "support/Json.h"

namespace torvik::backend {

namespace {

// Drawn once, so that the rivals stay who they are from one run to the next.
std::uint64_t SaltOf(Database& database, Chance& chance) {
    // SQLite's integers are signed, so the salt is cast on the way in and back on the way out,
    // which keeps the same 64 bits.
    if (SQLite::Statement salt = database.Query("SELECT salt FROM rivals"); salt.executeStep())
        return static_cast<std::uint64_t>(salt.getColumn(0).getInt64());
    const std::uint64_t salt = chance.Number();
    database.Run("INSERT INTO rivals VALUES(?)", static_cast<std::int64_t>(salt));
    return salt;
}

std::optional<Rivals> RivalsOf(const std::optional<RivalShape>& shape, Database& database, Chance& chance) {
    if (!shape) return std::nullopt;
    return Rivals(*shape, SaltOf(database, chance));
}

}  // namespace

GameApi::GameApi(Database& database, Chance& chance, BattleDealer& dealer, LiveHub& hub, const Clock& clock,
                 int signUpsPerHour, const std::optional<RivalShape>& rivals)
    : database_(database),
      dealer_(dealer),
      hub_(hub),
      clock_(clock),
      signUps_(signUpsPerHour),
      accounts_(database, chance, rivals ? Rivals::Names() : std::vector<std::string>{}),
      sessions_(database, chance, clock),
      leaderboards_(database, accounts_, clock, RivalsOf(rivals, database, chance)) {}

Json GameApi::Handle(const std::string& route, const Called& procedure, const HttpRequest& request) {
    // Stands outside Atomically, so that bringing the boards up to date does not hang on how this
    // request ends.
    leaderboards_.KeepUp();
    Json reply;
    database_.Atomically([&] { reply = Answer(route, procedure, request); });
    return reply;
}

void GameApi::OpenSocket(const HttpRequest& request, SocketPeer& peer) {
    const Sessions::Holder holder = sessions_.Check(request.token);
    hub_.Connect(peer, accounts_.Get(holder.account).id, holder.expiresAt);
}

Json GameApi::Answer(const std::string& route, const Called& procedure, const HttpRequest& request) {
    // An empty body becomes a JSON null, for routes such as kAccount that read none. Any other
    // body is parsed before the route is looked at.
    const Json body = request.body.empty() ? Json() : ParseJson(request.body);
    if (route == Route::kSignIn) return SignIn(body.get<SignInRequest>(), request.caller);
    if (route == Route::kRefresh) {
        return sessions_.Begin(accounts_.Get(sessions_.Redeem(body.get<TokenPair>().refreshToken).account));
    }

    // Signing in and refreshing stand above because they are how a caller gets a token. From here
    // on the token is checked first, and only then does an unknown route get its 404.
    const Account caller = accounts_.Get(sessions_.Check(request.token).account);
    if (route == Route::kAccount) return caller.AsUser();
    if (route == Route::kUsers) return FindUsers(body.get<UsersRequest>());
    if (route == Route::kLeaderboard) return leaderboards_.List(body.get<LeaderboardRequest>(), caller);
    Require(route == Route::kProcedure, HttpStatus::kNotFound, "There is no such route");
    return Call(caller, procedure, body);
}

Json GameApi::SignIn(const SignInRequest& request, const std::string& caller) {
    // Accounts calls this just before it makes an account, so signing in to an existing one uses
    // up nothing.
    const auto ration = [&] { signUps_.Take(caller, clock_.Now()); };
    if (request.formerDeviceId.empty()) return sessions_.Begin(accounts_.ForDevice(request.deviceId, ration));
    const Accounts::Moved moved = accounts_.MoveDevice(request.formerDeviceId, request.deviceId, ration);
    // Whoever signed in with the old id before is signed out.
    if (moved.isMoved) sessions_.EndAll(moved.account);
    // Has to follow EndAll, which would otherwise end the new session along with the old ones.
    return sessions_.Begin(moved.account);
}

Json GameApi::FindUsers(const UsersRequest& request) {
    constexpr std::size_t kMaxUsers = 50;
    // Ids and names count together: 30 ids with 20 names pass, 30 with 21 do not.
    Require(request.ids.size() + request.usernames.size() <= kMaxUsers, HttpStatus::kBadRequest,
            "Too many users were asked for");
    Json users = Json::array();
    const auto add = [&](const std::optional<Account>& account) {
        // Unknown users are left out, so the reply can be shorter than the request and cannot be
        // matched to it by position.
        if (account) users.push_back(account->AsUser());
    };
    for (const std::string& id : request.ids) add(accounts_.FindById(id));
    for (const std::string& username : request.usernames) {
        add(accounts_.FindByName(username));
        // So that the game's check finds a rival's name taken.
        if (const std::optional<std::string> rival = accounts_.OthersNameLike(username))
            users.push_back(User{Rivals::IdOf(*rival), names::ToUpper(*rival), DumpJson(SelfMetaData{})});
    }
    return users;
}

Json GameApi::Call(const Account& caller, const Called& called, const Json& payload) {
    const std::string& procedure = called.name;
    if (procedure == Procedure::kUpdateMetadata) {
        // The payload is read over the stored metadata, so whatever the reader leaves alone keeps
        // its value. SetMetadata goes before RecordTrophies because it refuses values out of
        // bounds, which then never reach a leaderboard.
        SelfMetaData metadata = caller.metadata;
        payload.get_to(metadata);
        accounts_.SetMetadata(caller, metadata);
        leaderboards_.RecordTrophies(caller, metadata.economy.trophy);
        return GenericRpcResponse{true};
    }
    if (procedure == Procedure::kChangeUsername) {
        // A name that cannot be had gives a false in a normal reply, not a refusal.
        return GenericRpcResponse{accounts_.Rename(caller, payload.get<ChangeUsernamePayload>().username)};
    }
    if (procedure == Procedure::kFetchNewBattleConfig) {
        return dealer_.DealAgainstBot(caller.id, payload.get<RequestBattleConfig>().elo);
    }
    if (procedure == Procedure::kRequestFriendly) {
        const auto wish = payload.get<FriendlyRequestPayload>();
        return FriendlyResponsePayload{hub_.OpenRoom(caller.id, wish), wish.level};
    }
    Require(procedure == Procedure::kGetTournamentReward, HttpStatus::kNotFound,
            "There is no such procedure");
    return LeaderBoardRewardMetaData{leaderboards_.ClaimPrizes(caller, called.once)};
}

}  // namespace torvik::backend
