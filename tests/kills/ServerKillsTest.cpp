// A real torvik-server, killed at random moments while clients sign in, report trophies, rename, claim prizes
// and look at the board, and two more look for a battle. Between its lives the test reads its database: each
// account keeps its id, the name and trophies it was last told (or those of the request under way), and owes
// exactly the prizes that were awarded and not yet paid. Prizes are awarded by hand, and by ending the week.
#include <SQLiteCpp/SQLiteCpp.h>

#include <deque>
#include <thread>

#include "backend/accounts/Week.h"
#include "backend/client/Services.h"
#include "backend/protocol/Leagues.h"
#include "backend/protocol/Procedures.h"
#include "backend/protocol/SelfMetaData.h"
#include "platform/Settings.h"
#include "support/Json.h"
#include "support/Paths.h"
#include "support/Text.h"
#include "tests/backend/ScriptedPlayer.h"
#include "tests/harness/Child.h"
#include "tests/harness/TempFolder.h"
#include "tests/kills/Plan.h"

namespace torvik::kills {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int kKillsInCi = 10;
constexpr int kClients = 6;
constexpr std::array kNames{"KNIGHT", "BISHOP", "ROOKIE", "PAWNS", "CASTLE", "GAMBIT", "ZUGZWANG", "FORK"};

const std::string& ServerKey() {
    static const std::string key =
        Settings::Load(ProjectFolder() / "content/settings.json").servers.serverKey;
    return key;
}

std::string OwnLoopbackAddress() {
    const pid_t pid = getpid();
    return fmt::format("127.{}.{}.{}", 1 + (pid >> 16), (pid >> 8) & 255, pid & 255);
}

// One life of the server. It answers when made.
class Server {
public:
    Server(const fs::path& data, const std::string& host, const fs::path& log)
        : child_("torvik-server", {"--listen", host, "--data", data}, log) {
        backend::Services probe(host, {.serverKey = ServerKey()});
        for (const auto deadline = std::chrono::steady_clock::now() + 60s;;) {
            const auto reply = probe.Http().Get("http://server:4000/get_curr_time");
            while (!reply.IsReady()) {
                probe.Pump();
                std::this_thread::sleep_for(5ms);
            }
            if (reply.Get().Succeeded()) return;
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("torvik-server did not start");
        }
    }

    void Kill() { child_.Kill(); }

private:
    harness::Child child_;
};

// What the test knows of one device's account, and the one request it has under way.
struct Client {
    std::string device;
    std::string id;
    std::string name;
    int trophies = -1;
    int owed = 0;
    std::optional<std::string> renaming;
    std::optional<int> reporting;
    // Kept until it is answered, and asked again under the same number.
    int claims = 0;
    bool isClaimOpen = false;

    std::unique_ptr<backend::Services> services;
    Session session;
    // Each is true once its request has been answered and the answer checked, and may add the next.
    std::deque<std::function<bool()>> steps;

    // True when nothing is under way.
    bool Advance() {
        while (!steps.empty()) {
            const std::function<bool()> step = steps.front();
            if (!step()) return false;
            steps.pop_front();
        }
        return true;
    }
};

class ServerKills : public testing::Test {
public:
    void SetUp() override {
        for (int i = 0; i < kClients; ++i) {
            Client& client = clients_.emplace_back();
            client.device = fmt::format("killed-server-device-{}", i);
            client.services =
                std::make_unique<backend::Services>(host_, backend::ClientSettings{ServerKey()});
        }
    }

    // A request for one of the clients, with what its answer means.
    void Begin(Client& client, Dice& dice) {
        if (client.id.empty() || dice.OneIn(12)) return SignIn(client);
        const int choice = dice.Between(1, 4);
        if (choice == 1) {
            const int trophies = std::max(0, client.trophies) + dice.Between(0, 40);
            client.reporting = trophies;
            SelfMetaData metadata;
            metadata.economy.trophy = trophies;
            return When(client, Rpc(client, Procedure::kUpdateMetadata, DumpJson(metadata)),
                        [&, trophies](auto reply) {
                            EXPECT_TRUE(ParseJson(reply).template get<GenericRpcResponse>().success);
                            client.trophies = trophies;
                            client.reporting.reset();
                        });
        }
        if (choice == 2) {
            const std::string name = fmt::format("{}{}", dice.Pick(kNames), dice.Between(1, 3)).substr(0, 9);
            client.renaming = name;
            return When(client,
                        Rpc(client, Procedure::kChangeUsername, DumpJson(ChangeUsernamePayload{name})),
                        [&, name](auto reply) {
                            if (ParseJson(reply).template get<GenericRpcResponse>().success)
                                client.name = name;
                            client.renaming.reset();
                        });
        }
        if (choice == 3) {
            if (!std::exchange(client.isClaimOpen, true)) ++client.claims;
            if (killAfterClaim_ && client.owed > 0) end_ = std::min(end_, Steady::now() + *killAfterClaim_);
            const auto claim = client.services->GameServer().RpcOnce(
                client.session, Procedure::kGetTournamentReward, "", std::to_string(client.claims));
            return When(client, claim, [&](auto reply) {
                const int coins = ParseJson(reply).template get<LeaderBoardRewardMetaData>().coins;
                EXPECT_EQ(coins, client.owed) << client.device << " was paid wrongly";
                client.owed -= coins;
                client.isClaimOpen = false;
            });
        }
        const auto page = client.services->GameServer().ListLeaderboard(
            client.session, std::string(kWorldBoardId), {client.id}, 10);
        When(client, page, [&](const LeaderboardPage& board) {
            if (client.trophies < 0) return;
            ASSERT_EQ(board.ownerRecords.size(), 1U) << client.device;
            EXPECT_EQ(board.ownerRecords[0].score, std::to_string(client.trophies)) << client.device;
        });
    }

    // Clients and players work until the kill, which comes after `life`, or that long after the first claim
    // of a prize.
    void Live(Dice& dice, std::chrono::microseconds life, bool isAfterAClaim) {
        killAfterClaim_ = isAfterAClaim ? std::optional(life) : std::nullopt;
        end_ = Steady::now() + (isAfterAClaim ? 2s : life);
        std::vector<std::unique_ptr<backend::ScriptedPlayer>> players;
        for (int i = 0; i < 2; ++i) {
            players.push_back(std::make_unique<backend::ScriptedPlayer>(
                host_, ServerKey(), fmt::format("battling-device-{}", i), clock_));
            players.back()->FindOpponent(600, 0);
        }
        while (Steady::now() < end_) {
            for (Client& client : clients_) {
                client.services->Pump();
                if (client.Advance()) Begin(client, dice);
            }
            for (auto& player : players) player->Update();
            std::this_thread::sleep_for(100us);
        }
    }

    // What had been sent before the kill may still be answered.
    void HearTheLastAnswers() {
        for (const auto end = std::chrono::steady_clock::now() + 200ms;
             std::chrono::steady_clock::now() < end;) {
            for (Client& client : clients_) {
                client.services->Pump();
                client.Advance();
            }
            std::this_thread::sleep_for(1ms);
        }
        for (Client& client : clients_) client.steps.clear();
    }

    // With the server down: what it keeps agrees with what its clients were told.
    void ExpectKept() {
        SQLite::Database database((data_ / "backend.db").string(), SQLite::OPEN_READONLY);
        for (Client& client : clients_) {
            SCOPED_TRACE(client.device);
            if (client.id.empty()) continue;
            SQLite::Statement row(database, "SELECT number, username, metadata FROM accounts WHERE id = ?");
            row.bind(1, client.id);
            ASSERT_TRUE(row.executeStep()) << "The account is gone";
            const std::int64_t number = row.getColumn(0).getInt64();
            numbers_[number] = &client;
            const std::string name = row.getColumn(1).getString();
            if (client.renaming && name == text::ToUpper(*client.renaming)) client.name = name;
            if (!client.name.empty()) EXPECT_EQ(name, text::ToUpper(client.name));
            client.name = name;

            const int trophies = ParseJson(row.getColumn(2).getString()).at("economy").at("trophy");
            if (client.reporting && trophies == *client.reporting) client.trophies = trophies;
            EXPECT_EQ(trophies, client.trophies);
            if (trophies >= 0) EXPECT_EQ(Score(database, kWorldBoardId, number), trophies);

            // A claim under way has taken all or nothing, and its answer is given again when it is asked
            // again.
            const std::int64_t owed = Owed(database, number);
            if (!client.isClaimOpen || owed != 0) EXPECT_EQ(owed, client.owed);
            client.renaming.reset();
            client.reporting.reset();
        }
    }

    // With the server down: a prize by hand, or the end of the week.
    void Award(Dice& dice) {
        std::vector<Client*> known;
        for (Client& client : clients_) {
            if (!client.id.empty() && !client.isClaimOpen) known.push_back(&client);
        }
        // The answer to a claim asked again would be in doubt.
        if (known.size() < clients_.size()) return;
        SQLite::Database database((data_ / "backend.db").string(), SQLite::OPEN_READWRITE);
        if (dice.OneIn(2)) {
            Client& winner = *dice.Pick(known);
            const int coins = 100 * dice.Between(1, 5);
            const auto number =
                std::ranges::find(numbers_, &winner, [](auto& entry) { return entry.second; })->first;
            database.exec(fmt::format(
                "INSERT INTO prizes VALUES({}, {}) ON CONFLICT DO UPDATE SET coins = coins + excluded.coins",
                number, coins));
            winner.owed += coins;
        } else {
            // Those of last week are paid by the first request of the next life.
            for (const League& league : kLeagues) {
                SQLite::Statement best(database,
                                       "SELECT account, score FROM standings WHERE board = ? "
                                       "ORDER BY score DESC, reached, account LIMIT 4");
                best.bind(1, std::string(league.id));
                for (std::size_t place = 0; best.executeStep(); ++place) {
                    const auto client = numbers_.find(best.getColumn(0).getInt64());
                    if (best.getColumn(1).getInt64() > 0 && client != numbers_.end())
                        client->second->owed += league.prizes.at(place);
                }
            }
            database.exec(fmt::format("UPDATE state SET week = {}", backend::WeekOf(clock_.Now()) - 1));
        }
    }

    // The first request of a life: the week is closed before it is answered.
    void SignInFirst() {
        Client& first = clients_.front();
        SignIn(first);
        while (!first.Advance()) {
            first.services->Pump();
            std::this_thread::sleep_for(1ms);
        }
    }

    const fs::path& Data() const { return data_; }
    const std::string& Host() const { return host_; }

private:
    void SignIn(Client& client) {
        When(client, client.services->GameServer().AuthenticateDevice(client.device),
             [&](const Session& session) {
                 client.session = session;
                 When(client, client.services->GameServer().GetAccount(session), [&](const User& user) {
                     if (!client.id.empty())
                         EXPECT_EQ(user.id, client.id) << client.device << " has a new account";
                     client.id = user.id;
                     if (client.name.empty()) client.name = user.username;
                 });
             });
    }

    Future<std::string> Rpc(Client& client, const char* procedure, const std::string& payload) {
        return client.services->GameServer().Rpc(client.session, procedure, payload);
    }

    template <class T, class Next>
    void When(Client& client, Future<T> future, Next next) {
        client.steps.emplace_back([future, next] {
            if (!future.IsReady()) return false;
            try {
                next(future.Get());
            } catch (const ServiceError&) {
                // The server was killed under it.
            }
            return true;
        });
    }

    static std::int64_t Score(SQLite::Database& database, std::string_view board, std::int64_t account) {
        SQLite::Statement row(database, "SELECT score FROM standings WHERE board = ? AND account = ?");
        row.bind(1, std::string(board));
        row.bind(2, account);
        return row.executeStep() ? row.getColumn(0).getInt64() : -1;
    }
    static std::int64_t Owed(SQLite::Database& database, std::int64_t account) {
        SQLite::Statement row(database, "SELECT coins FROM prizes WHERE account = ?");
        row.bind(1, account);
        return row.executeStep() ? row.getColumn(0).getInt64() : 0;
    }

    harness::TempFolder folder_;

public:
    const fs::path log = folder_.Path() / "server.log";

private:
    const fs::path data_ = folder_.Path() / "data";
    const std::string host_ = OwnLoopbackAddress();
    const SystemClock clock_;
    std::vector<Client> clients_;
    std::map<std::int64_t, Client*> numbers_;
    std::optional<std::chrono::microseconds> killAfterClaim_;
    Steady::time_point end_;
};

TEST_F(ServerKills, AccountsNamesTrophiesAndPrizesSurvive) {
    const Plan plan = Plan::Read(kKillsInCi);
    Dice dice(plan.seed);
    for (int kill = 0; kill < plan.count; ++kill) {
        SCOPED_TRACE(fmt::format("Life {} of {}. Again: {}", kill + 1, plan.count, plan.Reproducer()));
        {
            Server server(Data(), Host(), log);
            SignInFirst();
            // Often while a prize just awarded is claimed.
            const bool isAfterAClaim = dice.OneIn(2);
            Live(dice, std::chrono::microseconds(dice.Between(0, isAfterAClaim ? 3'000 : 1'500'000)),
                 isAfterAClaim);
            server.Kill();
        }
        HearTheLastAnswers();
        ExpectKept();
        ASSERT_FALSE(HasFailure());
        if (!dice.OneIn(4)) Award(dice);
    }
}

}  // namespace
}  // namespace torvik::kills
