// The game's clients against the backend, once in-process and once over real HTTP and WebSocket.
#include <SQLiteCpp/Database.h>

#include "backend/Chance.h"
#include "backend/protocol/Api.h"
#include "backend/protocol/SelfMetaData.h"
#include "support/Url.h"
#include "tests/backend/BackendTest.h"

namespace torvik::backend {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// The bool picks the way to the backend: false in-process, true over the network. Each test below
// runs once for either and expects the same results, apart from the one remote config value that
// depends on isOverNetwork_.
class ClientTest : public BackendTest, public testing::WithParamInterface<bool> {
protected:
    ClientTest() : BackendTest(GetParam()) {}

    HttpResponse Get(const std::string& portAndPath) {
        return Await(services_->Http().Get("http://any:" + portAndPath));
    }
};

INSTANTIATE_TEST_SUITE_P(BothWays, ClientTest, testing::Bool(),
                         [](const auto& way) { return way.param ? "Network" : "InProcess"; });

TEST_P(ClientTest, RemoteConfigDependsOnTheHosting) {
    // The file for the hosting is laid over the defaults key by key: Features is replaced, while
    // FeConfigs comes through from the defaults. An object is handed out as compact JSON text, and
    // an unknown key as an empty string.
    WriteContent("remote-config/defaults.json", R"({"Features": "none", "FeConfigs": {"mmTime": 3}})");
    WriteContent("remote-config/in-process.json", R"({"Features": "solo"})");
    WriteContent("remote-config/server.json", R"({"Features": "shared"})");
    const RemoteValues values = Await(services_->RemoteConfig().Fetch());
    EXPECT_EQ(values.GetString("Features"), isOverNetwork_ ? "shared" : "solo");
    EXPECT_EQ(values.GetString("FeConfigs"), R"({"mmTime":3})");
    EXPECT_EQ(values.GetString("Unknown"), "");

    // The content is read again for a later fetch, so a file that breaks while the server runs
    // shows as a 500 without a restart.
    WriteContent("remote-config/defaults.json", "{broken");
    EXPECT_EQ(StatusOf(services_->RemoteConfig().Fetch()), 500);
}

TEST_P(ClientTest, CloudFilesFallBackToProdAndStayInTheirFolder) {
    const std::string large(2'000'000, 'x');
    WriteContent("cloud/Prod/Set/a b&c.ini", large);
    WriteContent("cloud/Prod/Set/own", "prod");
    WriteContent("cloud/Staging/Set/own", "staging");
    WriteContent("cloud-private/secret", "secret");
    // The link itself lies inside the cloud folder but its target does not, so checking the text
    // of the key alone would let it through.
    std::filesystem::create_symlink(folder_ / "data/backend.db", folder_ / "content/cloud/Prod/link");

    CloudStorage& storage = services_->Storage();
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings of two million
    // characters on a failure. The file exists in Prod only, so this is also the fallback from
    // Staging.
    EXPECT_TRUE(Await(storage.Download("Staging/Set/a b&c.ini")) == large);
    EXPECT_EQ(Await(storage.Download("Staging/Set/own")), "staging");
    using namespace std::string_literals;
    // The s suffix keeps the zero byte in the last key; as a plain C string it would end at
    // "Prod/Set/own", which exists. Some keys leave the folder and come back to a real file, and
    // even those must give 404.
    for (const std::string& key :
         {"Prod/Set/missing"s, "Prod/Set/"s, ""s, "../cloud-private/secret"s, "Prod/link"s,
          "Staging/../../../data/backend.db"s, "/etc/passwd"s, "../../data/../content/cloud/Prod/Set/own"s,
          (folder_ / "content/cloud/Prod/Set/own").string(), "Prod/Set/own\0x"s}) {
        EXPECT_EQ(StatusOf(storage.Download(key)), 404) << key;
    }
}

TEST_P(ClientTest, TimeCountryAndChessAnswerPlainRequests) {
    EXPECT_EQ(Get("4000/get_curr_time").body,
              R"({"utc":"2031-03-12T10:00:00Z","local":"2031-03-12T12:00:00","utc_timestamp":"1931076000"})");

    // The game id comes from the server's reply and may hold characters that mean something in a
    // query, so it is percent-encoded before it goes into the next address.
    const Json game =
        ParseJson(Get("3000/new-game?bot=x&fen=" + PercentEncode("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1")).body);
    const std::string play =
        "3000/play-a-bot-move?gid=" + PercentEncode(game.at("uuidGameId").get<std::string>());
    // A rook cannot go from a1 to h8. The refusal must leave the game as it was, since a1a8 is
    // then played in it and mates on the back rank.
    EXPECT_EQ(Get(play + "&mov=a1h8").status, 400);
    EXPECT_EQ(ParseJson(Get(play + "&mov=a1a8").body).at("strGameResultWhite"), "1-0");
    EXPECT_EQ(Get("4000/nothing").error, "ProtocolError");
    EXPECT_EQ(Get("4000/a\r\nb").error, "ConnectionError");

    // The region may follow an underscore or a hyphen and turns from two letters into three, as BR
    // into BRA. With no region, or an empty one, the country is empty. The locale is fixed when
    // the services are made, hence new ones each time.
    for (const auto& [locale, country] :
         {std::pair{"pt_BR", "BRA"}, {"de-AT", "AUT"}, {"C", ""}, {"x_", ""}}) {
        services_ = NewServices({.locale = locale});
        EXPECT_EQ(ParseJson(Get("4000/json").body).at("country_code_iso3"), country);
    }
}

TEST_P(ClientTest, ADeviceKeepsItsAccountAndSessionAcrossARestart) {
    const Session first = SignIn("ann");
    EXPECT_THAT(first.username, MatchesRegex("PLYR[0-9]{5}"));
    const SelfMetaData sent{.profile = {"fox", "PRT"}, .economy = {500, 30}};
    Call(first, Procedure::kUpdateMetadata, sent);
    // Everything checked from here on has to come from what was stored, not from the memory of the
    // first server.
    Restart();

    const Session restored = Server().RestoreSession(first.authToken, first.refreshToken);
    EXPECT_EQ(restored.username, first.username);
    // Asked for a moment two days ahead, so a session that lasted only a day would fail here.
    EXPECT_FALSE(restored.HasExpired(clock_.Now() + 48h));
    const User account = Await(Server().GetAccount(restored));
    EXPECT_EQ(ParseJson(account.metadata).get<SelfMetaData>().economy, sent.economy);
    EXPECT_EQ(Await(Server().GetAccount(SignIn("ann"))).id, account.id);

    const Session other = SignIn("bob");
    EXPECT_NE(Await(Server().GetAccount(other)).id, account.id);
    // The account is asked for by id and by name and comes back once for each. The unknown id adds
    // nothing, and the name with a quote is matched as plain text; read as SQL it would bring in
    // every account, and the count would not be two.
    const auto found =
        Await(Server().GetUsers(other, {account.id, "nobody"}, {account.username, "' OR 1=1 --"}));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].metadata, account.metadata);
    EXPECT_EQ(found[1].id, account.id);
}

// An account from before devices had secrets is known by an id that analytics also carried. It moves to a
// secret once; the id alone signs nobody in, before or after.
TEST_P(ClientTest, AnOldDeviceIdMovesToASecretOnceAndThenSignsNobodyIn) {
    const Session before = SignIn("ann");
    const std::string id = Await(Server().GetAccount(before)).id;
    // Turns the fresh account into one of the old kind: its device hash becomes the fingerprint of
    // the old id, as if that id had been its device.
    SQLite::Database(folder_ / "data/backend.db", SQLite::OPEN_READWRITE)
        .exec(fmt::format("UPDATE accounts SET device_hash = '{}' WHERE id = '{}'",
                          Fingerprint("old-id-of-ann"), id));
    const auto accountOf = [&](const Future<Session>& signIn) {
        return Await(Server().GetAccount(Await(signIn))).id;
    };

    EXPECT_EQ(StatusOf(Server().AuthenticateDevice("old-id-of-ann")), 403);
    EXPECT_EQ(accountOf(Server().MoveDevice("old-id-of-ann", "secret-of-ann")), id);
    // The move ends the sessions given out before it, so a token obtained earlier is worth nothing
    // afterwards.
    EXPECT_EQ(StatusOf(Server().GetAccount(before)), 401);
    // A game stopped before the answer came asks again.
    EXPECT_EQ(accountOf(Server().MoveDevice("old-id-of-ann", "secret-of-ann")), id);
    EXPECT_EQ(accountOf(Server().AuthenticateDevice("secret-of-ann")), id);

    // Repeating the move is accepted with the same secret only. Another secret for an id already
    // moved is refused, or whoever knew the id could take the account over.
    EXPECT_EQ(StatusOf(Server().MoveDevice("old-id-of-ann", "secret-of-eve")), 401);
    EXPECT_EQ(StatusOf(Server().AuthenticateDevice("old-id-of-ann")), 403);
    EXPECT_EQ(StatusOf(Server().MoveDevice("old-id-of-ann", "old-id-of-ann")), 400);
    // An id that nobody had makes an account of its own.
    EXPECT_NE(accountOf(Server().MoveDevice("an-id-nobody-had", "secret-of-bob")), id);
}

TEST_P(ClientTest, EveryCallNeedsTheKeyAndAToken) {
    // Makes one call of each kind with the given session and lists their statuses, so a single
    // matcher can demand the same answer from all of them. The socket is new each time and has no
    // earlier connection to lean on.
    const auto statuses = [&](const Session& session) {
        const auto socket = Server().NewSocket();
        return std::vector{
            StatusOf(Server().GetAccount(session)), StatusOf(Server().GetUsers(session, {}, {})),
            StatusOf(Server().Rpc(session, Procedure::kGetTournamentReward, "")),
            StatusOf(Server().ListLeaderboard(session, "world", {}, 50)), StatusOf(socket->Connect(session))};
    };
    const Session good = SignIn("ann");
    EXPECT_THAT(statuses(good), testing::Each(200));
    EXPECT_THAT(statuses({}), testing::Each(401));
    // One changed character makes the token invalid. The refresh token below is genuine but of the
    // wrong kind, and is turned away just the same.
    EXPECT_THAT(statuses({.authToken = "2" + good.authToken.substr(1)}), testing::Each(401));
    EXPECT_THAT(statuses({.authToken = good.refreshToken}), testing::Each(401));
    EXPECT_EQ(StatusOf(Server().Rpc(good, Procedure::kUpdateMetadata, std::string(100'000, ' '))), 413);

    // A wrong key gives 403 where a bad token gives 401, so the two can be told apart. The session
    // is still the good one, which leaves the key as the sole cause.
    services_ = NewServices({.serverKey = "wrong"});
    EXPECT_THAT(statuses(good), testing::Each(403));
    EXPECT_EQ(StatusOf(Server().AuthenticateDevice("device-of-ann")), 403);
    EXPECT_EQ(StatusOf(services_->RemoteConfig().Fetch()), 403);
}

TEST_P(ClientTest, WithTheNetworkOffNothingGetsThroughAndTheSocketDrops) {
    const Session session = SignIn("ann");
    const auto socket = Server().NewSocket();
    std::vector<std::string> events;
    socket->on.connected = [&] { events.emplace_back("connected"); };
    socket->on.closed = [&] { events.emplace_back("closed"); };
    Await(socket->Connect(session));
    // Connecting while connected succeeds and raises no second event, as the list at the end
    // shows.
    Await(socket->Connect(session));
    // Begun while the network is on and awaited after it is off: a call under way must end with
    // status 0, meaning no answer, instead of hanging.
    const auto underWay = socket->UpdateStatus("Online");

    services_->SetNetworkOn(false);
    EXPECT_FALSE(services_->IsReachable());
    EXPECT_EQ(StatusOf(underWay), 0);
    EXPECT_EQ(StatusOf(socket->SendToMatch({})), 0);
    EXPECT_EQ(StatusOf(socket->Connect(session)), 0);
    EXPECT_EQ(StatusOf(services_->Storage().Download("Prod/any")), 0);
    EXPECT_EQ(StatusOf(Server().Rpc(session, Procedure::kChangeUsername, R"({"username":"OFFLINE"})")), 0);
    EXPECT_EQ(Get("4000/get_curr_time").error, "ConnectionError");

    services_->SetNetworkOn(true);
    EXPECT_TRUE(services_->IsReachable());
    // The name is unchanged, so the renaming tried while offline was not kept and sent later.
    EXPECT_EQ(Await(Server().GetAccount(session)).username, session.username);
    Await(socket->Connect(session));
    Await(socket->UpdateStatus("Online"));
    EXPECT_TRUE(events.empty()) << "events wait for Poll";
    socket->Poll();
    EXPECT_THAT(events, ElementsAre("connected", "closed", "connected"));
}

TEST_P(ClientTest, ASecondSocketOfOnePlayerReplacesTheFirst) {
    ScriptedPlayer& ann = NewPlayer();
    const auto second = Server().NewSocket();
    Await(second->Connect(ann.session));
    // The old socket learns of its replacement a little later, so the test waits for it. The new
    // one must outlive that closing.
    WaitUntil([&] { return !ann.Socket().IsConnected(); });
    EXPECT_EQ(StatusOf(second->UpdateStatus("Online")), 200);
}

TEST_P(ClientTest, AnAbusiveSocketIsClosedAndOthersGoOn) {
    ScriptedPlayer& bystander = NewPlayer();
    const Session session = SignIn("vandal");
    // Each entry is the list of frames for one connection. They go from broken text and deep
    // nesting through an unknown type, wrong data and a number no integer can hold to one
    // oversized frame; the last sends 200 frames that are valid one by one and too many together.
    const std::vector<std::vector<std::string>> abuses{
        {"not json"},
        {std::string(5000, '[')},
        {R"({"type":"shutdown","data":0})"},
        {R"({"type":"join","data":7})"},
        {R"({"type":"message","data":{"opCode":1e300}})"},
        {Frame::Write(Frame::kStatus, std::string(20'000, 'x'))},
        std::vector(200, Frame::Write(Frame::kStatus, "Online")),
    };
    for (const auto& abuse : abuses) {
        const auto transport = NewTransport();
        const auto waitFor = [&](auto test) {
            WaitUntil([&] { return std::ranges::any_of(transport->Collect(), test); });
        };
        // A bare transport is used because frames have to go out exactly as written, malformed
        // ones included.
        transport->Open(
            1, {.port = Port::kGame, .target = Route::kSocket, .key = kKey, .token = session.authToken}, 30s);
        waitFor([](const Arrival& arrival) { return arrival.kind == Arrival::Kind::Opened; });
        for (const std::string& frame : abuse) transport->Write(1, frame);
        waitFor(&Arrival::IsLast);
        EXPECT_EQ(StatusOf(bystander.Socket().UpdateStatus("Online")), 200);
    }
}

TEST_P(ClientTest, TwoPlayersMeetPlayAndAgreeOnARematch) {
    ScriptedPlayer& ann = NewPlayer();
    ScriptedPlayer& bob = NewPlayer();
    // Ann answers five seconds sooner than Bob, and that is what sets their scores apart: she gets
    // 25 more on each puzzle, 775 to 650 in all.
    ann.habits.thinkingTime = 1s;
    bob.habits = {.thinkingTime = 6s, .acceptsRematch = true};
    ann.FindOpponent(1000, 2);
    // Lets Ann's ticket reach the queue before Bob's, since the checks below expect her as the
    // first player.
    Settle();
    bob.FindOpponent(1010, 2);
    RunUntil(ann, OpCode::BATTLE_END);
    RunUntil(bob, OpCode::BATTLE_END);

    EXPECT_EQ(ann.inbox[OpCode::BATTLE_END][0], bob.inbox[OpCode::BATTLE_END][0]);
    const auto end = ann.Last<BattleEnd>(OpCode::BATTLE_END);
    const auto scored = [](int score) { return testing::Field(&PlayerPuzzlesInfo::score, score); };
    EXPECT_EQ(end.p1PlayerInfo.pid, ann.user.id);
    EXPECT_THAT(end.p1InfoPuzzles,
                ElementsAre(scored(125), scored(125), scored(125), scored(175), scored(225)));
    EXPECT_THAT(end.p2InfoPuzzles,
                ElementsAre(scored(100), scored(100), scored(100), scored(150), scored(200)));

    // Clears the first battle's messages, so that the PUZZLE_START waited for is the rematch's.
    ann.inbox.clear();
    ann.AskForRematch();
    RunUntil(ann, OpCode::PUZZLE_START);
    EXPECT_NE(ann.matchId, end.matchId);
    EXPECT_EQ(ann.matchId, bob.matchId);
}

}  // namespace
}  // namespace torvik::backend
