// The server under load, and a large leaderboard.
#include <benchmark/benchmark.h>

#include <deque>
#include <fstream>

#include "backend/Backend.h"
#include "backend/accounts/Database.h"
#include "backend/protocol/Api.h"
#include "backend/protocol/SelfMetaData.h"
#include "support/net/WebServer.h"
#include "tests/backend/ScriptedPlayer.h"
#include "tests/backend/ServerProcess.h"
#include "tests/harness/TempFolder.h"

namespace torvik::backend {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

double PeakMegabytes(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Players 2n and 2n + 1 meet. Each has a whole client of its own, which also probes the server as a game
// does.
class Crowd {
public:
    Crowd(const ServerProcess& server, int battles) {
        for (int i = 0; i < 2 * battles; ++i) {
            ScriptedPlayer& player =
                players_.emplace_back(server.host, server.key, fmt::format("bench-device-{}", i), clock_);
            player.habits.answer = ScriptedPlayer::Answer::None;
            player.FindOpponent(600 + i / 2 * 3, i / 2);
            Update();
        }
    }

    // False when they do not all get there.
    bool ReachFirstPuzzle() {
        const auto hasBegun = [](const ScriptedPlayer& player) { return player.Has(OpCode::PUZZLE_START); };
        for (const auto deadline = Stopwatch::now() + 60s; !std::ranges::all_of(players_, hasBegun);
             Update()) {
            if (Stopwatch::now() > deadline) return false;
        }
        for (const auto countdownEnd = Stopwatch::now() + 3s; Stopwatch::now() < countdownEnd;) Update();
        return true;
    }

    // Everybody moves once, about ten times as often as in play. Gives the milliseconds from each move until
    // the opponent has it, in order; a move that never arrives counts as the whole time waited.
    std::vector<double> TimeMoves() {
        const auto start = Stopwatch::now();
        std::map<std::size_t, Stopwatch::time_point> underWay;
        std::vector<double> times;
        for (std::size_t next = 0; times.size() < players_.size(); Update()) {
            for (; next < players_.size() && Stopwatch::now() >= start + next * 2ms; ++next) {
                underWay[next] = Stopwatch::now();
                players_[next].Move(ScriptedPlayer::Answer::Right);
            }
            std::erase_if(underWay, [&](const auto& move) {
                const std::chrono::duration<double, std::milli> waited = Stopwatch::now() - move.second;
                if (!HasReachedOpponent(move.first) && waited < 5s) return false;
                times.push_back(waited.count());
                return true;
            });
        }
        std::ranges::sort(times);
        return times;
    }

private:
    void Update() {
        std::this_thread::sleep_for(100us);
        for (ScriptedPlayer& player : players_) player.Update();
    }

    bool HasReachedOpponent(std::size_t mover) {
        return std::ranges::any_of(
            players_[mover ^ 1].inbox[OpCode::MOVE_BROADCAST],
            [&](const std::string& body) { return body.find(players_[mover].user.id) != std::string::npos; });
    }

    SystemClock clock_;
    std::deque<ScriptedPlayer> players_;
};

// Aim: at most 200 MB, and 99 moves in 100 within 20 ms.
void ServerHolds500Battles(benchmark::State& state) {
    RaiseOpenFileLimit();
    for (auto _ : state) {
        const harness::TempFolder data;
        const ServerProcess server(data.Path());
        Crowd crowd(server, 500);
        if (!crowd.ReachFirstPuzzle()) return state.SkipWithError("Not every battle began");
        const std::vector<double> times = crowd.TimeMoves();
        state.counters["relay_p50_ms"] = times[times.size() / 2];
        state.counters["relay_p99_ms"] = times[times.size() * 99 / 100];
        state.counters["server_MB"] = PeakMegabytes(server.Pid());
    }
}
BENCHMARK(ServerHolds500Battles)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void AddAccounts(const std::filesystem::path& folder, int count) {
    Database database(folder);
    database.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO accounts(id, device_hash, username, metadata) SELECT 'id' || i, 'd' || i, "
        "printf('ACCT%05d', i), ? "
        "FROM n",
        count, DumpJson(SelfMetaData{}));
    database.Run("INSERT INTO standings SELECT 'world', number, number * 7919 % 5000, number FROM accounts");
}

// Aim: 20 ms. The asker comes last, the dearest rank to find.
void ListBoardOf100000(benchmark::State& state) {
    const harness::TempFolder data;
    AddAccounts(data.Path(), 99'999);
    const SystemClock clock;
    Backend backend({.dataFolder = data.Path()}, clock);
    std::string token;
    const auto ask = [&](const std::string& target, const Json& body) {
        return ParseJson(
            backend.Handle({.port = Port::kGame, .target = target, .body = DumpJson(body), .token = token})
                .body);
    };
    token = ask(Route::kSignIn, SignInRequest{"bench-device"}).get<TokenPair>().authToken;
    ask(fmt::format("{}?name={}", Route::kProcedure, Procedure::kUpdateMetadata),
        SelfMetaData{.economy = {0, 0}});
    const LeaderboardRequest request{"world", {ask(Route::kAccount, {}).get<User>().id}, 50};

    LeaderboardPage page;
    for (auto _ : state) page = ask(Route::kLeaderboard, request).get<LeaderboardPage>();
    state.counters["own_rank"] = std::stod(page.ownerRecords.at(0).rank);
}
BENCHMARK(ListBoardOf100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace torvik::backend
