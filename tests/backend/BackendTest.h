// A backend with a small content folder of its own and a clock that the test moves, reached in-process or,
// for the tests that run both ways, over real sockets.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <list>
#include <thread>

#include "backend/Backend.h"
#include "support/net/Transport.h"
#include "support/net/WebServer.h"
#include "tests/backend/ScriptedPlayer.h"
#include "tests/harness/TempFolder.h"

namespace torvik::backend {

using namespace std::chrono_literals;

class BackendTest : public testing::Test {
protected:
    static constexpr const char* kKey = "test-key";

    // Safe to read from the server's thread.
    struct TestClock final : Clock {
        UtcTime Now() const override { return now; }
        TimeSpan UtcOffset() const override { return 2h; }

        std::atomic<UtcTime> now{std::chrono::sys_days(std::chrono::year(2031) / 3 / 12) +
                                 10h};  // a Wednesday
    };

    explicit BackendTest(bool isOverNetwork = false);
    ~BackendTest() override;

    void WriteContent(const std::string& path, const std::string& text) const;
    // A new backend on the same data. Its players are gone.
    void Restart();
    std::unique_ptr<Services> NewServices(const ClientSettings& settings = {.serverKey = kKey});
    std::unique_ptr<Transport> NewTransport();
    // Signed in and connected.
    ScriptedPlayer& NewPlayer();

    // Lets everybody work, with the clock standing still, until `isDone`.
    void WaitUntil(const std::function<bool()>& isDone);
    // Lets everything that has been sent arrive.
    void Settle();
    void Jump(TimeSpan time) { clock_.now = clock_.Now() + time; }
    void Run(TimeSpan time);
    // Moves the clock until the player has had `count` such messages. Gives the time that it took.
    TimeSpan RunUntil(const ScriptedPlayer& player, int opCode, std::size_t count = 1);

    template <class T>
    T Await(const Future<T>& future) {
        WaitUntil([&] { return future.IsReady(); });
        return future.Get();
    }

    // 200, the status of an error reply, or 0 when no reply came.
    template <class T>
    int StatusOf(const Future<T>& future) {
        try {
            Await(future);
            return HttpStatus::kOk;
        } catch (const ServiceError& error) {
            return error.Status();
        }
    }

    GameServerClient& Server() { return services_->GameServer(); }
    Session SignIn(const std::string& name) {
        return Await(Server().AuthenticateDevice("device-of-" + name));
    }
    Json Call(const Session& session, const std::string& procedure, const Json& payload = Json::object()) {
        return ParseJson(Await(Server().Rpc(session, procedure, DumpJson(payload))));
    }

    const bool isOverNetwork_;
    // Taken up by the next Restart().
    bool hasRivals_ = false;
    const harness::TempFolder tempFolder_;
    const std::filesystem::path folder_ = tempFolder_.Path();
    TestClock clock_;
    std::shared_ptr<Backend> backend_;
    std::unique_ptr<Services> services_;

private:
    void Start();
    void Stop();
    void Step();

    std::unique_ptr<WebServer> server_;
    std::thread serverThread_;
    std::list<ScriptedPlayer> players_;
};

}  // namespace torvik::backend
