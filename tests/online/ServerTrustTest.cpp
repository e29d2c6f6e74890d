// A server whose certificate has changed, met at start-up and in a running game: the player is always told
// why nothing goes on, and the game goes on without a restart once the file of trusted servers is removed or
// the server has its old certificate back.
#include <filesystem>
#include <optional>

#include "core/ExtraUtils.h"
#include "core/sound/Sounds.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "tests/backend/ServerProcess.h"
#include "tests/harness/TempFolder.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

namespace fs = std::filesystem;

// Of the offline popup, when it is the certificate that stands in the way.
constexpr const char* kWhy = "does not trust";
// The popup that says so at once, with the fingerprint.
constexpr const char* kDetails = "shows a new certificate";
constexpr double kSoon = 5;

class ServerTrust : public VeteranTest {
public:
    // On the same address, with the certificate kept in a folder of that name.
    void Serve(const std::string& certificate) {
        server_.reset();
        server_.emplace(servers_.Path() / certificate);
        options.server = server_->host;
    }

    void StopServing() { server_.reset(); }

    void RemoveKnownServers() { ASSERT_TRUE(fs::remove(options.dataFolder / "known-servers")); }

    // The details, then at once the reason with a button that checks again.
    void ExpectToldWhy() {
        WaitForText(kDetails, kSoon);
        Tap("ok");
        WaitForButton("tryAgain", kSoon);
        EXPECT_TRUE(HasText(kWhy));
    }

private:
    harness::TempFolder servers_;
    std::optional<backend::ServerProcess> server_;
};

TEST_F(ServerTrust, TheSplashSaysWhyUntilTheFileIsRemovedOrTheServerHasItsCertificateBack) {
    Serve("first");
    StartInLobby();
    for (const bool isMended : {false, true}) {
        Quit();
        const std::string trusted = isMended ? "second" : "first";
        Serve(isMended ? "first" : "second");
        Start();
        ExpectToldWhy();
        Tap("tryAgain");
        WaitForButton("tryAgain", 10);
        EXPECT_TRUE(HasText(kWhy)) << "a second look finds the same";
        EXPECT_FALSE(HasScene(kLobby));

        if (isMended) {
            Serve(trusted);
        } else {
            RemoveKnownServers();
        }
        // As a player takes a moment to come back to the game.
        WaitUntil([] { return Platform::Current().reachability->IsReachable(); }, "the server to be let in",
                  kSoon);
        Tap("tryAgain");
        WaitForScene(kLobby);
        EXPECT_FALSE(HasText(kWhy));
    }
}

TEST_F(ServerTrust, InARunningGamePlayAndFriendSayWhyUntilTheFileIsRemoved) {
    Serve("first");
    StartInLobby();
    ReachPlay();
    Serve("second");
    WaitForText(kDetails, kSoon);
    Tap("ok");
    // The server's restart may have been taken for an outage, but there is nothing to wait for.
    Step(2);
    if (HasButton("tryAgain")) {
        EXPECT_TRUE(HasText(kWhy));
        Tap("tryAgain");
    }
    Step(1);
    EXPECT_FALSE(HasText("Reconnecting"));
    EXPECT_FALSE(OndrixUtils::isGamePaused());

    for (const char* button : {"play", "friendly"}) {
        Tap(button);
        WaitForButton("tryAgain", kSoon);
        EXPECT_TRUE(HasText(kWhy)) << button;
        Tap("tryAgain");
        ReachPlay();
    }

    RemoveKnownServers();
    WaitUntil([] { return ExtraUtils::isConnected(); }, "the server to be trusted", 10);
    Tap("play");
    WaitForScene(kMatchmaking);
}

// Its owner stops the server and starts it again with a new certificate: the offline popup of the outage
// comes back after the details, and tells the reason as it now stands.
TEST_F(ServerTrust, TheOfflinePopupOfAnOutageBeforeANewCertificateComesBackWithTheReason) {
    Serve("first");
    StartInLobby();
    ReachPlay();
    StopServing();
    WaitForButton("tryAgain", 10);
    EXPECT_FALSE(HasText(kWhy));
    Serve("second");
    ExpectToldWhy();
}

}  // namespace
}  // namespace torvik
