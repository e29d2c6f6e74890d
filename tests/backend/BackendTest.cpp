/*
 * Builds the backend under test, in-process or behind a web server with a thread of its own, and
 * moves it along by hand. Step lets the clients work while the clock stands still, and WaitUntil
 * and Settle repeat it. Run and RunUntil move the clock in pieces of kStep and settle after each,
 * so that timers fire in order and their messages arrive before time goes on. Start and Stop
 * mirror each other: clients go first, then the server, then the backend.
 */
#include "tests/backend/BackendTest.h"

#include <fstream>

#include "backend/client/InProcessTransport.h"
#include "backend/protocol/Api.h"
#include "support/net/ServerPins.h"
#include "tests/backend/ServerProcess.h"

namespace torvik::backend {
namespace {

namespace fs = std::filesystem;

constexpr auto kStep = 250ms;

// One puzzle of each mode every 20 rating points. The backend never looks at their boards.
std::vector<PuzzleConfig> SmallBank() {
    std::vector<PuzzleConfig> bank;
    // 91 ratings of four modes each make 364 puzzles.
    for (int elo = 600; elo <= 2400; elo += 20) {
        for (const char* mode : {"MateIn1", "MateIn2", "MateIn3", "CoinPickup"}) {
            bank.push_back({.puzzleId = fmt::format("{}_{}", mode, elo),
                            .strMode = mode,
                            .elo = std::to_string(elo),
                            .legalMoves = "a1a2,a1a8,b1b8",
                            .winMoves = "a1a8, b1b8"});
        }
    }
    return bank;
}

}  // namespace

BackendTest::BackendTest(bool isOverNetwork) : isOverNetwork_(isOverNetwork) {
    // Built once for the whole test run, as each test writes the same text.
    static const std::string bank = DumpJson(SmallBank());
    WriteContent("server/puzzles.json", bank);
    Start();
}

BackendTest::~BackendTest() {
    Stop();
}

void BackendTest::WriteContent(const std::string& path, const std::string& text) const {
    const fs::path file = folder_ / "content" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void BackendTest::Start() {
    // The data folder outlives the backend, which is how Restart keeps accounts. The seed is fixed
    // at 1, so chance falls the same way in each run.
    backend_ = std::make_shared<Backend>(
        BackendOptions{folder_ / "content", folder_ / "data", kKey,
                       isOverNetwork_ ? Hosting::Server : Hosting::InProcess, 1, isOverNetwork_, hasRivals_},
        clock_);
    if (isOverNetwork_) {
        server_ = std::make_unique<WebServer>(*backend_, OwnLoopbackAddress(), Port::kAll,
                                              OwnCertificate(folder_ / "data"));
        serverThread_ = std::thread([this] { server_->Run(); });
    }
    services_ = NewServices();
}

void BackendTest::Stop() {
    players_.clear();
    services_.reset();
    if (server_) {
        // Stop makes Run return, so that join can end. Destroying the server before the join would
        // take it away from under its own thread.
        server_->Stop();
        serverThread_.join();
        server_.reset();
    }
    backend_.reset();
}

void BackendTest::Restart() {
    Stop();
    Start();
}

std::unique_ptr<Services> BackendTest::NewServices(const ClientSettings& settings) {
    if (isOverNetwork_) return std::make_unique<Services>(OwnLoopbackAddress(), settings);
    return std::make_unique<Services>(backend_, settings);
}

std::unique_ptr<Transport> BackendTest::NewTransport() {
    return isOverNetwork_ ? MakeWebTransport(OwnLoopbackAddress(), std::make_shared<ServerPins>())
                          : MakeInProcessTransport(backend_);
}

ScriptedPlayer& BackendTest::NewPlayer() {
    // The number starts at zero again after Restart, so the first new player signs in with the
    // same device as the first old one.
    const std::string device = fmt::format("scripted-device-{}", players_.size());
    // players_ is a list, so the reference returned here stays valid when more players are added.
    ScriptedPlayer& player = isOverNetwork_
                                 ? players_.emplace_back(OwnLoopbackAddress(), kKey, device, clock_)
                                 : players_.emplace_back(backend_, kKey, device, clock_);
    WaitUntil([&] { return player.IsIdle(); });
    return player;
}

void BackendTest::Step() {
    services_->Pump();
    for (ScriptedPlayer& player : players_) player.Update();
    // The answer comes from another thread, which gets time to work here.
    if (isOverNetwork_) std::this_thread::sleep_for(1ms);
}

void BackendTest::WaitUntil(const std::function<bool()>& isDone) {
    // With a pause of 1 ms a step, 60,000 steps are at least a minute. In-process nothing has to
    // be waited for, so 100 steps are plenty.
    const int patience = isOverNetwork_ ? 60'000 : 100;
    for (int steps = 0; !isDone(); ++steps) {
        if (steps == patience) throw std::runtime_error("What the test waits for does not happen");
        Step();
    }
}

// On a real socket, an answer proves that everything sent before the question has been dealt with.
void BackendTest::Settle() {
    // In-process a message may need one step to arrive and another for its answer, so several are
    // made before asking who is idle.
    for (int round = 0; round < (isOverNetwork_ ? 1 : 4); ++round) Step();
    WaitUntil([&] { return std::ranges::all_of(players_, &ScriptedPlayer::IsIdle); });
    if (!isOverNetwork_) return;
    for (ScriptedPlayer& player : players_) StatusOf(player.Socket().UpdateStatus("Online"));
}

void BackendTest::Run(TimeSpan time) {
    Settle();
    // Rounds up to whole steps: 600 ms moves the clock by 750 ms.
    for (; time > 0s; time -= kStep) {
        Jump(kStep);
        Settle();
    }
}

TimeSpan BackendTest::RunUntil(const ScriptedPlayer& player, int opCode, std::size_t count) {
    const UtcTime start = clock_.Now();
    // `count` is the player's total so far, not the number since this call. If enough have come
    // after the first Settle, the clock does not move and the result is zero.
    for (Settle(); player.Count(opCode) < count; Run(kStep)) {
        if (clock_.Now() - start > 5min)
            throw std::runtime_error(fmt::format("Message {} does not come", opCode));
    }
    return clock_.Now() - start;
}

}  // namespace torvik::backend
