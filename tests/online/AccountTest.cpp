// Signing in and the account record, against the real backend behind a line that can be made to misbehave.
#include <SQLiteCpp/Database.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "backend/Chance.h"
#include "backend/protocol/Procedures.h"
#include "core/EventsModel.h"
#include "economy/EconomyManager.h"
#include "online/client/MatchmakerQuery.h"
#include "online/profile/DpOptionManager.h"
#include "online/profile/FlagsManager.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "support/Countries.h"
#include "support/Json.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/online/OnlineTest.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;

// Starts the game again and again against a real backend, with a wrapper around the client that
// counts calls by name and can refuse one or lose its answer. Each Launch puts on a new wrapper,
// so counts start from zero with every launch and belong to that run alone. Tests then compare
// three views of an account: what the client holds, what the preferences keep and what the server
// has on record. The last two tests need no server and check the matchmaker's query and the flag
// and avatar tables.
class FlakyServer final : public GameServerClient {
public:
    explicit FlakyServer(GameServerClient& real) : real_(real) {}

    Future<Session> AuthenticateDevice(const std::string& id) override {
        return Pass("authenticate", [&] { return real_.AuthenticateDevice(id); });
    }
    Future<Session> MoveDevice(const std::string& formerId, const std::string& id) override {
        // Read before the call is passed on, so it tells whether the secret was already saved when
        // the server first heard of it.
        isSecretSavedWhenMoved = Platform::Current().preferences->IsSaved("nakama.deviceSecret");
        return Pass("move", [&] { return real_.MoveDevice(formerId, id); });
    }
    Session RestoreSession(const std::string& token, const std::string& refresh) const override {
        // Goes straight through, uncounted: it returns a plain Session, while Pass can only answer
        // with a Future, and it is const, while Pass changes the counts.
        return real_.RestoreSession(token, refresh);
    }
    Future<Session> RefreshSession(const Session& session) override {
        return Pass("refresh", [&] { return real_.RefreshSession(session); });
    }
    Future<User> GetAccount(const Session& session) override {
        return Pass("account", [&] { return real_.GetAccount(session); });
    }
    Future<std::vector<User>> GetUsers(const Session& session, const std::vector<std::string>& ids,
                                       const std::vector<std::string>& names) override {
        return Pass("users", [&] { return real_.GetUsers(session, ids, names); });
    }
    Future<std::string> Rpc(const Session& session, const std::string& name,
                            const std::string& payload) override {
        // Counted and refused under the procedure's own name, so a test can fail one procedure and
        // let the others work.
        return Pass(name, [&] { return real_.Rpc(session, name, payload); });
    }
    Future<std::string> RpcOnce(const Session& session, const std::string& name, const std::string& payload,
                                const std::string& once) override {
        return Pass(name, [&] { return real_.RpcOnce(session, name, payload, once); });
    }
    Future<LeaderboardPage> ListLeaderboard(const Session& session, const std::string& board,
                                            const std::vector<std::string>& owners, int limit) override {
        return real_.ListLeaderboard(session, board, owners, limit);
    }
    std::unique_ptr<RealtimeSocket> NewSocket() override {
        ++calls["socket"];
        return real_.NewSocket();
    }

    std::map<std::string, int> calls;
    bool isSecretSavedWhenMoved = false;
    // Gets an error reply.
    std::string refused;
    // Reaches the server, whose answer is then lost.
    std::string lost;

private:
    // Counts the call first, then decides its fate. A refused call never reaches the server; a
    // lost one is made and its answer dropped, so the server's state changes although the caller
    // sees the same error as for a refusal.
    template <class Call>
    std::invoke_result_t<Call> Pass(const std::string& name, Call call) {
        ++calls[name];
        if (name == lost) call();
        return name == refused || name == lost ? Refusal(call) : call();
    }

    // Takes the Call only for its type: T is what the call's future would give, worked out without
    // making the call. The future comes back already rejected with status 500, which tells these
    // errors from the backend's own, such as the 401 and 403 expected below.
    template <class Call, class T = decltype(std::declval<Call>()().Get())>
    static Future<T> Refusal(const Call&) {
        const Promise<T> promise;
        promise.Reject(std::make_exception_ptr(ServiceError(500, "Refused")));
        return promise.GetFuture();
    }

    GameServerClient& real_;
};

class Account : public OnlineTest {
public:
    // The wrapper goes on after the restart and before any further step, so it sees the calls of
    // the sign-in from the first one. Returns without waiting, for tests that need to act during
    // the sign-in or expect it to fail.
    void Launch(const std::string& refused = {}, const std::string& lost = {}) {
        Restart();
        line = std::make_shared<FlakyServer>(*Platform::Current().gameServer);
        line->refused = refused;
        line->lost = lost;
        Platform::Current().gameServer = line;
    }

    void SignIn(const std::string& refused = {}) {
        Launch(refused);
        WaitForScene(kLobby);
        Step(1);
    }

    // Asks the server instead of reading the client's copy, so a change that never arrived shows
    // up as a difference. The metadata comes as JSON text.
    SelfMetaData RecordOnServer() {
        const User user = Await(Server().FindUserById(Battle().selfPid()));
        return ParseJson(user.metadata).get<SelfMetaData>();
    }

    using OnlineTest::Await;
    // The using line above keeps the base's own overloads in reach, which this template would
    // otherwise hide.
    template <class T>
    T Await(const Future<T>& future) {
        WaitUntil([&] { return future.IsReady(); }, "the server's answer");
        return future.Get();
    }

    // Turns the outcome into a number: 200 when the future gives a value, otherwise the status of
    // the ServiceError. Exceptions of other kinds pass through and fail the test.
    template <class T>
    int StatusOf(const Future<T>& future) {
        try {
            Await(future);
            return 200;
        } catch (const ServiceError& error) {
            return error.Status();
        }
    }

    std::shared_ptr<FlakyServer> line;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(Account, AStoredSessionIsReusedThenRefreshedThenReplaced) {
    SignIn();
    const std::string id = Battle().selfPid();
    // The first sign-in moves whatever account the device's former id had.
    EXPECT_EQ(line->calls["move"], 1);

    SignIn();
    // The stored session is still good, so a second start asks for neither a new nor a refreshed
    // one.
    EXPECT_EQ(line->calls["authenticate"] + line->calls["refresh"], 0);

    for (const bool isRefused : {false, true}) {
        const std::string token = TextPref("nakama.authToken");
        // Moves the clock to 23 hours before the session expires, so it is still valid but due for
        // a refresh. The expiry is read anew in each round, as the first round has replaced the
        // session.
        AdvanceClock(Server().session().expiresAt - Platform::Current().clock->Now() - 23h);
        SignIn(isRefused ? "refresh" : "");
        EXPECT_EQ(line->calls["refresh"], 1);
        // When the refresh is refused, one authentication takes its place. Either way the token
        // changes and the player stays the same.
        EXPECT_EQ(line->calls["authenticate"], isRefused ? 1 : 0);
        EXPECT_NE(TextPref("nakama.authToken"), token);
        EXPECT_EQ(Battle().selfPid(), id);
    }
    EXPECT_EQ(log.Count(TextPref("nakama.authToken")), 0);
}

// What analytics, crash reports and the log carry of the device is no key to its account, and its secret is
// in none of them.
TEST_F(Account, TheDeviceIdThatIsReportedSignsNobodyIn) {
    // Which logs the most.
    options.environment = Environment::Local;
    SignIn();
    const std::string id = Battle().selfPid();
    const std::string reported = Platform::Current().device->uniqueIdentifier;
    const std::string secret = TextPref("nakama.deviceSecret");
    EXPECT_GE(secret.size(), 32U);
    EXPECT_NE(secret, reported);

    // The files are read once the game has quit and no longer adds to them.
    Quit();
    std::map<std::string, std::string> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
        if (entry.is_regular_file()) written[entry.path().filename()] = ReadFile(entry.path());
    }
    EXPECT_THAT(written.at("analytics.jsonl"), testing::HasSubstr(reported));
    EXPECT_THAT(written.at("breadcrumbs.jsonl"), testing::HasSubstr(reported));
    for (const auto& [file, text] : written) {
        // The preferences are where the secret is kept, so they are the one place allowed to hold
        // it.
        if (!file.starts_with("preferences"))
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(secret))) << file;
    }
    EXPECT_EQ(log.Count(secret), 0);

    SignIn();
    // The reported id does get a session, but for another account than the player's.
    const Session taken = Await(Platform::Current().gameServer->AuthenticateDevice(reported));
    EXPECT_NE(Await(Platform::Current().gameServer->GetAccount(taken)).id, id);
}

// The account of a device from before secrets moves on its first sign-in. The secret is saved before the
// server is asked, so a kill after the server has moved it, and before its answer is kept, loses nothing.
TEST_F(Account, AnAccountFromBeforeSecretsMovesOnceAndSurvivesAKillOnTheWay) {
    SignIn();
    const std::string id = Battle().selfPid();
    const std::string former = Platform::Current().device->uniqueIdentifier;
    Quit();
    // Takes the account back to its older form while the game is down: the server knows it by the
    // fingerprint of the former id, and the device holds that id and no secret.
    SQLite::Database(options.dataFolder / "backend/backend.db", SQLite::OPEN_READWRITE)
        .exec(fmt::format("UPDATE accounts SET device_hash = '{}' WHERE id = '{}'",
                          backend::Fingerprint(former), id));
    SetPref("nakama.deviceId", former);
    SetPref("nakama.deviceSecret", "");

    // The server carries out the move but its answer is lost, and the kill follows before the
    // client can recover.
    Launch({}, "move");
    WaitUntil([&] { return line->calls["move"] == 1; }, "the move");
    EXPECT_TRUE(line->isSecretSavedWhenMoved);
    Kill();
    SignIn();
    // A new wrapper counts from zero, so this is a second request. It must lead to the same
    // account although the server has already moved it, which works only if the saved secret is
    // used again.
    EXPECT_EQ(line->calls["move"], 1);
    EXPECT_EQ(Battle().selfPid(), id);
    EXPECT_FALSE(Pref("nakama.deviceId"));

    SignIn();
    EXPECT_EQ(line->calls["move"] + line->calls["authenticate"], 0);
    GameServerClient& server = *Platform::Current().gameServer;
    // Nothing is refused on this line, so both answers are the backend's: the former id no longer
    // signs in, and it cannot be used to move the account to another secret either.
    EXPECT_EQ(StatusOf(server.AuthenticateDevice(former)), 403);
    EXPECT_EQ(StatusOf(server.MoveDevice(former, "a-secret-of-the-thief")), 401);
}

TEST_F(Account, ASessionThatTheServerHasForgottenSignsInAfresh) {
    SignIn();
    Quit();
    // Wipes the server's data but not the device's preferences, so the client comes back with a
    // session the new backend has never issued.
    std::filesystem::remove_all(options.dataFolder / "backend");

    SignIn();
    EXPECT_EQ(line->calls["authenticate"], 1);
    EXPECT_EQ(Coins(), kCoins);
}

TEST_F(Account, APrizeWhoseAnswerWasLostIsPaidOnceOnTheNextVisit) {
    LeaveTheBoardsToRealPlayers();
    const int before = WinABattleAndSitOutTheWeek();

    // The server handles the request for the prize but the client never hears of it, so no message
    // shows and the coins stay as they were.
    Launch({}, Procedure::kGetTournamentReward);
    WaitForScene(kLobby);
    Step(2);
    EXPECT_FALSE(HasText("Weekly Tournament Reward!"));
    EXPECT_EQ(Coins(), before);
    // The first visit brings the 2000 coins and the second must add nothing: the sum is before +
    // 2000 both times.
    for (int visit = 0; visit < 2; ++visit) {
        StartInLobby();
        Step(2);
        EXPECT_EQ(Coins(), before + 2000);
    }
}

TEST_F(Account, AFirstSignInWithoutItsAccountFailsAndCanBeTriedAgain) {
    Launch("account");
    WaitForButton("tryAgain");
    EXPECT_FALSE(Server().isReady());
    EXPECT_EQ(Server().selfUsernameFailsafe(), "you");

    // Lifts the refusal on the running game, so the button has to repeat the sign-in without a
    // restart.
    line->refused.clear();
    Tap("tryAgain");
    WaitForScene(kLobby);
    EXPECT_THAT(Server().selfUsername(), testing::StartsWith("plyr"));
}

TEST_F(Account, OneSignInRunsAtATime) {
    Launch();
    // Waits until a sign-in is under way, so the five further requests all fall into it. A second
    // sign-in would open a second socket.
    WaitUntil([&] { return line->calls["socket"] > 0; }, "the sign-in to begin");
    for (int again = 0; again < 5; ++again) Server().MakeReady();
    WaitForScene(kLobby);
    EXPECT_EQ(line->calls["socket"], 1);
}

TEST_F(Account, ChangesMadeAtAnyMomentOfAnUpdateFollowIt) {
    SignIn();
    EconomyManager& wallet = *DI::di().economyManager;
    // The first coin starts an update, and the number of frames decides how far it has got when
    // the other changes come, from none to four. Each round adds 1 + 10 + 100 = 111 coins and a
    // new avatar name, so there is something to send every time.
    for (int frames = 0; frames < 5; ++frames) {
        const std::string dp = "face" + std::to_string(frames);
        line->calls.clear();
        wallet.AddCoins(1, true, false);
        for (int frame = 0; frame < frames; ++frame) Step();
        Server().RequestDpUpdate(dp);
        wallet.AddCoins(10, true, false);
        wallet.AddCoins(100, true, false);
        // Four changes, yet at most two requests so far: those made during an update are gathered
        // for a later one.
        EXPECT_LE(line->calls[Procedure::kUpdateMetadata], 2);
        Step(0.5);

        const SelfMetaData record = RecordOnServer();
        EXPECT_EQ(record.economy.coin, wallet.totalCoins()) << frames;
        EXPECT_EQ(record.profile.dp, dp);
        EXPECT_EQ(record, Server().selfMetaData());
    }
}

TEST_F(Account, OnlyWhatTheServerLacksIsSent) {
    SignIn();
    Server().RequestCountryUpdate("PRT");
    Step(0.5);
    line->calls.clear();
    // The future is read without a step in between, as there is nothing to send and so nothing to
    // wait for.
    EXPECT_TRUE(Server().RequestCountryUpdate("PRT").Get());
    EXPECT_EQ(line->calls[Procedure::kUpdateMetadata], 0);

    line->refused = Procedure::kUpdateMetadata;
    EXPECT_FALSE(Server().RequestCountryUpdate("NOR").Get());
    line->refused.clear();
    // The same value as in the failed request. It has to go out again, so a failure must not count
    // as something the server has.
    Server().RequestCountryUpdate("NOR");
    Step(0.5);
    EXPECT_EQ(RecordOnServer().profile.country, "NOR");
}

TEST_F(Account, AFailedAvatarChangeIsUndone) {
    // The refusal is in place from the launch on, and the sign-in still has to reach the lobby.
    SignIn(Procedure::kUpdateMetadata);
    EXPECT_FALSE(Server().RequestDpUpdate("panda").Get());
    WaitForText("Failed to update profile picture");
    EXPECT_EQ(Server().selfMetaData()->profile.dp, "zero");
}

TEST_F(Account, OnlyAClearAnswerFreesAName) {
    SignIn();
    EXPECT_FALSE(Await(Server().DoesThisUserExist("rook")));
    // With the flag already set, the answer is that the name exists, although the line before
    // found it free. A caller can thus treat only false as permission to take the name.
    EXPECT_TRUE(Await(Server().DoesThisUserExist("rook", std::make_shared<bool>(true))));

    Server().Run(Server().RequestUsernameUpdate("rook"));
    Step(0.5);
    EXPECT_EQ(Server().selfAccount()->username, "ROOK");
    EXPECT_TRUE(Await(Server().DoesThisUserExist("rook")));

    line->refused = "users";
    // A failed lookup also counts as a taken name, and the player is told. The message is closed
    // before the next one is awaited.
    EXPECT_TRUE(Await(Server().DoesThisUserExist("pawn")));
    WaitForText("Something went wrong");
    Tap("ok");

    Server().Run(Server().RequestUsernameUpdate("x"));
    WaitForText("Failed to update your username");
}

TEST_F(Account, CountryDetectionGivesUpAfterThreeAttempts) {
    SetPref("profile-country", "PRT");
    EditJson("settings.json",
             [](Json& settings) { settings["servers"]["geolocationUrl"] = "http://host:4000/gone"; });
    SignIn();
    // Long enough for a fourth attempt to show in the log if there were one. The country stored
    // earlier survives the failures.
    Step(30);
    EXPECT_EQ(log.Count("Error :: CountryDetector :: "), 3);
    EXPECT_EQ(TextPref("profile-country"), "PRT");
}

TEST(Matchmaker, AsksForTheSameArenaAndANearRating) {
    const MatchmakerRequest request = MatchmakerRequestFor(1000, 2);
    // Terms with a + have to match and the rest only add weight: for a rating of 1000, bounds 10
    // away weigh 3 and bounds 20 away weigh 2, so nearer opponents rank higher.
    EXPECT_EQ(request.query,
              "+properties.arena:2 properties.elo:>=990^3 properties.elo:<=1010^3 properties.elo:>=980^2 "
              "properties.elo:<=1020^2 +properties.elo:>=970 properties.elo:<=1030");
    EXPECT_EQ(request.properties, (std::map<std::string, double>{{"arena", 2}, {"elo", 1000}}));
}

TEST(Catalogues, EveryCountryHasAFlagAndUnknownsGetTheDefault) {
    const FlagsObject flags;
    // Keeps the loop below from passing on an empty or shortened list.
    ASSERT_GT(AllCountries().size(), 240U);
    for (const Country& country : AllCountries())
        EXPECT_NE(flags.GetSpriteForCountry(country.alpha3), flags.defaultFlag);
    EXPECT_EQ(flags.GetSpriteForCountry("nzl"), Sprite(Emoji{"🇳🇿"}));
    EXPECT_EQ(flags.GetSpriteForCountry("Default"), flags.defaultFlag);

    const DPOptionConfig avatars;
    EXPECT_NE(avatars.GetDpSprite("panda"), avatars.GetDpSprite("zero"));
    // Avatar names are matched by exact case, unlike the country codes above, where "nzl" finds
    // its flag. An unknown name gets the sprite of "zero".
    EXPECT_EQ(avatars.GetDpSprite("Panda"), avatars.GetDpSprite("zero"));
}

}  // namespace
}  // namespace torvik
