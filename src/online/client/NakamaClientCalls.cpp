// The matchmaker, joins, look-ups and remote procedures.
#include "backend/protocol/Names.h"
#include "backend/protocol/Procedures.h"
#include "core/DI.h"
#include "core/GameRuntimeData.h"
#include "economy/EconomyManager.h"
#include "economy/config/ServerEconomyManager.h"
#include "online/Sorry.h"
#include "online/client/MatchmakerQuery.h"
#include "online/client/NakamaClient.h"
#include "support/Log.h"

namespace torvik::GameNakama {
namespace {

constexpr int kLeaderboardLength = 50;

}  // namespace

// The account record and the matchmaker's ticket both take their arena from here, so the two
// follow the current big milestone together.
int NakamaClient::CurrentArena() {
    return DI::di().serverEconomyManager->GetMSIndex(GameRuntimeData::currBigMSkey());
}

Task<> NakamaClient::StartMatchmaker() {
    try {
        // The server may have dropped the socket while the network stayed up.
        if (!socket().IsConnected()) co_await Reconnect();
        // The rating and arena are read after any reconnect, so the ticket carries the values of
        // this moment and not those from before the wait.
        const int elo = DI::di().economyManager->GetSelfElo();
        mmTicket_ = co_await socket().AddTicket(MatchmakerRequestFor(elo, CurrentArena()));
        Log::Info("Nakama :: Matchmaker started :: Ticket " + *mmTicket_);
    } catch (const ServiceError& error) {
        Log::Info(std::string("ERROR :: Nakama :: Matchmaker failed :: ") + error.what());
    }
}

// The cancel for callers that do not wait: it returns at once, and a ServiceError ends in the log.
void NakamaClient::StopMM() {
    Run([this]() -> Task<> {
        try {
            co_await CancelMM();
        } catch (const ServiceError& error) {
            // The ticket has been used up, or has gone with the socket.
            Log::Info(std::string("Nakama :: StopMM :: ") + error.what());
        }
    });
}

// Does nothing before the first ticket. A refusal is thrown on to whoever waits; StopMM is the one
// that catches it.
Task<> NakamaClient::CancelMM() {
    if (!mmTicket_) co_return;
    Log::Info("Nakama :: Matchmaker cancelled " + *mmTicket_);
    co_await socket().RemoveTicket(*mmTicket_);
}

Task<std::optional<JoinedMatch>> NakamaClient::JoinFriendly(std::string matchId) {
    // Reconnects even if the socket seems connected. It stays outside the try so that its failure
    // reaches the caller, while a ServiceError from the join itself becomes an absent match.
    co_await Reconnect();
    Log::Info("SOCKET :: JoinFriendly :: socket reconnected");
    try {
        JoinedMatch match = co_await socket().JoinMatch(matchId);
        Log::Info("SOCKET :: OnReconnect :: re-joined match :: " + match.id);
        co_return match;
    } catch (const ServiceError& error) {
        Log::Info(std::string("SOCKET :: kicking out to lobby :: ") + error.what());
        co_return std::nullopt;
    }
}

Task<User> NakamaClient::FindUserById(std::string id) {
    const std::vector<User> users = co_await client().GetUsers(session(), {id}, {});
    // The server's answer to an unknown id can be an empty list, so the error is made here and
    // callers handle a missing user like any failed call.
    if (users.empty()) throw ServiceError(404, "No user has the id " + id);
    co_return users.front();
}

Task<bool> NakamaClient::DoesThisUserExist(std::string UserName, CancellationToken ct) {
    try {
        // Asked in upper case, as RequestUsernameUpdate sends it, so "Anna" and "ANNA" get the
        // same answer.
        const std::vector<User> users =
            co_await client().GetUsers(session(), {}, {backend::names::ToUpper(UserName)});
        // The token is read after the reply, so a cancellation made during the wait still counts.
        // A null token means that nobody can cancel.
        co_return (ct && *ct) || !users.empty();
    } catch (const ServiceError& error) {
        Log::Info(std::string("Nakama :: DoesThisUserExist :: Exception = ") + error.what());
        ShowSorry();
        co_return true;
    }
}

Task<std::string> NakamaClient::RequestFriendlyBattle(std::string param) {
    Log::Info("Nakama :: RequestFriendlyBattle :: str = " + param);
    co_return co_await client().Rpc(session(), Procedure::kRequestFriendly, param);
}

Task<std::string> NakamaClient::RequestTournamentReward(std::string claim) {
    try {
        const std::string reward =
            co_await client().RpcOnce(session(), Procedure::kGetTournamentReward, "", claim);
        Log::Info("Tournament reward :: " + reward);
        co_return reward;
    } catch (const ServiceError& error) {
        // session() throws a ServiceError too, so a call made before the first sign-in also ends
        // in the empty text.
        Log::Info(std::string("Error :: Nakama :: RequestTournamentUpdate :: Exception = ") + error.what());
        co_return "";
    }
}

Task<LeaderboardPage> NakamaClient::ListLeaderboard(std::string leaderboardId) {
    // Before the account has been read, value() throws std::bad_optional_access, which a handler
    // for ServiceError does not catch.
    co_return co_await client().ListLeaderboard(session(), leaderboardId, {selfAccount_.value().id},
                                                kLeaderboardLength);
}

}  // namespace torvik::GameNakama
