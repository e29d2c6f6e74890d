// The server under load, and a large leaderboard.
#include <benchmark/benchmark.h>

#include <deque>
#include <fstream>

#include "backend/Backend.h"
#include "backend/accounts/Database.h"
#include "backend/protocol/Api.h"
#include "backend/protocol/Procedures.h"
#include "backend/protocol/SelfMetaData.h"
#include "support/net/ServerPins.h"
#include "support/net/Transport.h"
#include "support/net/WebServer.h"
#include "tests/backend/ScriptedPlayer.h"
#include "tests/backend/ServerProcess.h"
#include "tests/harness/TempFolder.h"

namespace torvik::backend {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

// Measures the game server in two ways. ServerHolds500Battles starts a real server process, fills
// it with idle rooms over the network, then lets a Crowd of 1,000 clients pair up and times how
// long a move takes to reach the opponent. The tick and leaderboard benchmarks call a Backend
// inside this process instead, so no network time is in their figures. Each run works in a
// temporary folder of its own, and the setup must be finished before the part that is measured.
double PeakMegabytes(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    std::string word;
    // Stops just after the label, so that the next read gives its number in kB. Without the label
    // the stream has already failed, kilobytes stays 0 and so does the result.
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
            // Integer division gives both players of a pair the same arguments: 6 and 7 both pass
            // 609 and 3, while 8 and 9 pass 612 and 4.
            player.FindOpponent(600 + i / 2 * 3, i / 2);
            // The players made so far keep being served while the rest are still being built.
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
        // The clients must still be updated during this wait, or they would fall behind before
        // TimeMoves starts its clock.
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
            // Move n is due 2n ms after the start, so 1,000 moves spread over two seconds. When
            // one Update takes longer than 2 ms, this loop sends all the moves that have come due
            // meanwhile.
            for (; next < players_.size() && Stopwatch::now() >= start + next * 2ms; ++next) {
                underWay[next] = Stopwatch::now();
                players_[next].Move(ScriptedPlayer::Answer::Right);
            }
            // An entry leaves the map in the same step that records its time, so each mover adds
            // exactly one value and the outer loop ends once everybody has one.
            std::erase_if(underWay, [&](const auto& move) {
                const std::chrono::duration<double, std::milli> waited = Stopwatch::now() - move.second;
                // Giving up at 5 s keeps a lost move from holding the loop forever. Its value is
                // then at least 5000, which is how the caller counts the lost ones.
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
    // A deque grows at its end without moving the players already in it. The clock is declared
    // before them, so it is built first and destroyed last.
    std::deque<ScriptedPlayer> players_;
};

std::string FriendlyRoute() {
    return fmt::format("{}?name={}", Route::kProcedure, Procedure::kRequestFriendly);
}

// Rooms that nobody will join, each of a throwaway account, as an attacker would open them: many requests
// under way at once.
void OpenIdleRooms(const ServerProcess& server, int count) {
    const std::unique_ptr<Transport> transport =
        MakeWebTransport(server.host, std::make_shared<ServerPins>());
    constexpr int kUnderWay = 64;
    const auto ask = [&](CallId id, std::string target, const Json& body, std::string token = {}) {
        transport->Request(id,
                           {.port = Port::kGame,
                            .target = std::move(target),
                            .body = DumpJson(body),
                            .key = server.key,
                            .token = std::move(token)},
                           60s);
    };
    // An odd id is a sign-in, and the even one after it opens that account's room.
    int signedIn = 0;
    // Counts finished rooms, while signedIn counts sign-ins sent. With a count of 0 neither loop
    // runs.
    int opened = 0;
    for (; signedIn < std::min(count, kUnderWay); ++signedIn)
        ask(2 * signedIn + 1, Route::kSignIn, SignInRequest{fmt::format("idle-device-{}", signedIn)});
    while (opened < count) {
        for (const Arrival& arrival : transport->Collect()) {
            if (arrival.kind != Arrival::Kind::Reply || arrival.status != HttpStatus::kOk)
                throw std::runtime_error("An idle room could not be opened: " + arrival.text);
            if (arrival.id % 2 == 1) {
                // The reply to a sign-in carries the token that its room request needs, so the two
                // cannot be sent together. Account 5 signs in with id 11 and opens its room with
                // id 12.
                ask(arrival.id + 1, FriendlyRoute(), FriendlyRequestPayload{"EASY", 600},
                    ParseJson(arrival.text).get<TokenPair>().authToken);
                continue;
            }
            ++opened;
            // One new account starts for each room finished, so no more than kUnderWay accounts
            // are in progress at any moment.
            if (signedIn < count) {
                ask(2 * signedIn + 1, Route::kSignIn, SignInRequest{fmt::format("idle-device-{}", signedIn)});
                ++signedIn;
            }
        }
        std::this_thread::sleep_for(1ms);
    }
}

// Aim: at most 200 MB, and 99 moves in 100 within 20 ms, however many rooms wait for a friend beside them.
void ServerHolds500Battles(benchmark::State& state) {
    RaiseOpenFileLimit();
    for (auto _ : state) {
        const harness::TempFolder data;
        // The option has to cover the sign-ups of a whole run, up to 50,000 idle accounts and
        // 1,000 players.
        const ServerProcess server(data.Path(), {"--sign-ups-per-hour", "1000000"});
        OpenIdleRooms(server, static_cast<int>(state.range(0)));
        Crowd crowd(server, 500);
        if (!crowd.ReachFirstPuzzle()) return state.SkipWithError("Not every battle began");
        const std::vector<double> times = crowd.TimeMoves();
        // The times come sorted, so an index is a percentile: of 1,000 values, [500] is the median
        // and [990] has only nine after it.
        state.counters["relay_p50_ms"] = times[times.size() / 2];
        state.counters["relay_p99_ms"] = times[times.size() * 99 / 100];
        state.counters["relay_lost"] =
            static_cast<double>(std::ranges::count_if(times, [](double ms) { return ms >= 5000; }));
        // Read while the server still runs, since its entry in /proc goes away with it. The peak
        // also covers the opening of the idle rooms.
        state.counters["server_MB"] = PeakMegabytes(server.Pid());
    }
}
BENCHMARK(ServerHolds500Battles)
    ->ArgName("idle_rooms")
    ->Arg(0)
    ->Arg(50'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Aim: as long with 50,000 rooms waiting for a friend as with none. Each room is a throwaway account's.
void TickBesideIdleRooms(benchmark::State& state) {
    const harness::TempFolder data;
    const SystemClock clock;
    Backend backend({.dataFolder = data.Path()}, clock);
    const auto ask = [&](const std::string& target, const Json& body, const std::string& token = {}) {
        const HttpReply reply =
            backend.Handle({.port = Port::kGame, .target = target, .body = DumpJson(body), .token = token});
        if (reply.status != HttpStatus::kOk) throw std::runtime_error(reply.body);
        return ParseJson(reply.body);
    };
    for (int i = 0; i < state.range(0); ++i) {
        const auto tokens =
            ask(Route::kSignIn, SignInRequest{fmt::format("idle-device-{}", i)}).get<TokenPair>();
        ask(FriendlyRoute(), FriendlyRequestPayload{"EASY", 600}, tokens.authToken);
    }
    // The first tick after the rooms are opened is kept out of the timing.
    backend.Tick();
    for (auto _ : state) backend.Tick();
    state.counters["rooms"] = static_cast<double>(backend.MatchCount());
}
BENCHMARK(TickBesideIdleRooms)->ArgName("idle_rooms")->Arg(0)->Arg(50'000)->Unit(benchmark::kMicrosecond);

// Writes the rows straight into the database, which is far quicker than signing in each account.
// The recursive query counts from 1 to count, and the two question marks take count and the
// metadata in that order. The database closes on return, before the caller opens a Backend on the
// same folder.
void AddAccounts(const std::filesystem::path& folder, int count) {
    Database database(folder);
    database.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO accounts(id, device_hash, username, metadata) SELECT 'id' || i, 'd' || i, "
        "printf('ACCT%05d', i), ? "
        "FROM n",
        count, DumpJson(SelfMetaData{}));
    // 7919 shares no factor with 5000, so the products scatter over 0 to 4999 with many ties:
    // number 1 gives 2919 and number 2 gives 838.
    database.Run("INSERT INTO standings SELECT 'world', number, number * 7919 % 5000, number FROM accounts");
}

// Aim: 20 ms. The asker comes last, the dearest rank to find.
void ListBoardOf100000(benchmark::State& state) {
    const harness::TempFolder data;
    // One short of 100,000, as the asker's own sign-in adds the last account.
    AddAccounts(data.Path(), 99'999);
    const SystemClock clock;
    Backend backend({.dataFolder = data.Path()}, clock);
    std::string token;
    // Takes token by reference: it is still empty for the sign-in, and every later call sends the
    // one received.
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
    // Shows which rank was really looked up. at(0) throws if the page holds no record of the
    // asker.
    state.counters["own_rank"] = std::stod(page.ownerRecords.at(0).rank);
}
BENCHMARK(ListBoardOf100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace torvik::backend
