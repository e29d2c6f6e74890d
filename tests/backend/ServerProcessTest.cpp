#include "tests/backend/ServerProcess.h"

#include "tests/backend/BackendTest.h"

namespace torvik::backend {
namespace {

class ServerProcessTest : public BackendTest {
protected:
    void WaitFor(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (; !isDone(); std::this_thread::sleep_for(2ms)) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("It does not happen");
            services_->Pump();
        }
    }

    template <class T>
    T Got(const Future<T>& future) {
        WaitFor([&] { return future.IsReady(); });
        return future.Get();
    }
};

TEST_F(ServerProcessTest, AGameNoticesTheServerGoAndComeBack) {
    std::optional<ServerProcess> server(folder_ / "server");
    services_ = std::make_unique<Services>(server->host, ClientSettings{.serverKey = server->key});
    const Session session = Got(Server().AuthenticateDevice("some-device"));
    const auto socket = Server().NewSocket();
    Got(socket->Connect(session));

    server->Stop(SIGKILL);
    WaitFor([&] { return !socket->IsConnected() && !services_->IsReachable(); });
    EXPECT_THROW(Got(Server().GetAccount(session)), ServiceError);

    server.emplace(folder_ / "server");
    WaitFor([&] { return services_->IsReachable(); });
    Got(socket->Connect(session));

    kill(server->Pid(), SIGSTOP);
    EXPECT_EQ(Got(services_->Http().Get("http://any:4000/get_curr_time", 50ms)).error, "Timeout");
    kill(server->Pid(), SIGCONT);
    EXPECT_TRUE(server->Stop(SIGTERM)) << "it stops cleanly, a socket open or not";
}

}  // namespace
}  // namespace torvik::backend
