// Two real game processes and a real torvik-server, in real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <list>
#include <map>
#include <vector>

#include "app/Autosave.h"
#include "backend/protocol/BattleConfig.h"
#include "support/Json.h"
#include "support/Text.h"
#include "support/net/Certificates.h"
#include "support/net/ServerPins.h"
#include "tests/backend/ServerProcess.h"
#include "tests/harness/Child.h"
#include "tests/harness/TempFolder.h"

namespace torvik {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kCoins = 1000;

std::string WinningMoveOf(const std::string& puzzleId) {
    static const auto moves = [] {
        std::map<std::string, std::string> byId;
        std::ifstream file(ProjectFolder() / "content/server/puzzles.json");
        for (const PuzzleConfig& puzzle : Json::parse(file).get<std::vector<PuzzleConfig>>()) {
            byId[puzzle.puzzleId] = text::Split(puzzle.winMoves, ',').front();
        }
        return byId;
    }();
    return moves.at(puzzleId);
}

// A torvik-drive of a player who is past the scripted battles.
class GameProcess {
public:
    // Its log is kept beside its data.
    GameProcess(const fs::path& data, const std::string& host, const std::string& link = {})
        : child_("torvik-drive", Arguments(Seeded(data), host, link), data / "errors.log") {}

    void Send(const std::string& line) { child_.Send(line); }
    Json Receive() { return ParseJson(child_.Receive()); }

    Json Ask(const std::string& line) {
        Send(line);
        return Receive();
    }

    bool IsIn(const std::string& scene) const {
        return screen.is_object() && screen.at("scenes").at(0) == scene;
    }
    bool HasButton(std::string_view name) const {
        return std::ranges::any_of(screen.at("buttons"),
                                   [&](const Json& button) { return button["name"] == name; });
    }
    bool CanMove() const { return screen.at("board").is_object() && screen["board"]["canMove"] == true; }
    int Coins() { return Ask("pref progress-coins")["value"]; }

    // Its statistics, from the stored history.
    Json LastBattle() {
        const std::string key = "history-battle-" + Ask("pref history-battleMax")["value"].dump();
        return ParseJson(Ask("pref " + key)["value"].get<std::string>()).at("stats");
    }

    // The first text on screen that holds `part`, or the empty one.
    std::string TextWith(std::string_view part) const {
        for (const Json& sighting : screen.at("texts")) {
            const std::string text = sighting["text"];
            if (text.find(part) != std::string::npos) return text;
        }
        return {};
    }

    void Solve() {
        const Json& board = screen["board"];
        const std::string move = WinningMoveOf(board["puzzle"]);
        const Json& from = board["squares"][move.substr(0, 2)];
        const Json& to = board["squares"][move.substr(2, 2)];
        Ask(fmt::format("drag {} {} {} {}", from[0].dump(), from[1].dump(), to[0].dump(), to[1].dump()));
    }

    // As of the last look.
    Json screen;
    int looksAtTheBoard = 0;

private:
    static const fs::path& Seeded(const fs::path& data) {
        fs::create_directories(data);
        Autosave saves(data);
        saves.Store().Set("player-expertise", "MEDIUM");
        saves.Store().Set("progress-ftueComplete", 1);
        saves.Store().Set("progress-matchCount", 8);
        saves.Store().Set("progress-node", "Duel");
        saves.Store().Set("progress-coins", kCoins);
        return data;
    }

    static std::vector<std::string> Arguments(const fs::path& data, const std::string& host,
                                              const std::string& link) {
        std::vector<std::string> arguments{"--data", data.string(), "--server", host};
        if (!link.empty()) arguments.push_back(link);
        return arguments;
    }

    harness::Child child_;
};

class TwoProcesses : public testing::Test {
public:
    GameProcess& Launch(const std::string& link = {}) {
        return players.emplace_back(folder.Path() / std::to_string(players.size()), server->host, link);
    }

    // All games step side by side.
    void RunUntil(const std::function<bool()>& holds, std::string_view what,
                  std::chrono::seconds patience = 60s) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        do {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error(fmt::format("Waited in vain for {}:\n{}\n{}", what,
                                                     players.front().screen.dump(),
                                                     players.back().screen.dump()));
            }
            for (GameProcess& player : players) player.Send("step 0.2");
            for (GameProcess& player : players) {
                player.Receive();
                player.screen = player.Ask("look");
                if (player.screen["errors"] != 0)
                    throw std::runtime_error("An exception reached a frame loop");
            }
        } while (!holds());
    }

    void WaitForAllIn(const std::string& scene) {
        RunUntil([&] { return AreAllIn(scene); }, scene);
    }

    // The day's gift boxes open by themselves over the lobby, sooner or later; a player closes them.
    void Tap(GameProcess& player, const std::string& button) {
        RunUntil(
            [&] {
                if (player.Ask("tap " + button)["ok"] == true) return true;
                if (player.HasButton("box1")) player.Ask("tap close");
                return false;
            },
            button);
    }

    // Both solve every puzzle, the winner sooner.
    void PlayOut(GameProcess& winner, GameProcess& loser) {
        WaitForAllIn("Torvik");
        const auto play = [](GameProcess& player, int looksToThink) {
            player.looksAtTheBoard = player.CanMove() ? player.looksAtTheBoard + 1 : 0;
            if (player.looksAtTheBoard == looksToThink) player.Solve();
        };
        RunUntil(
            [&] {
                play(winner, 1);
                play(loser, 6);
                return AreAllIn("ResultScene");
            },
            "the result", 180s);
        ExpectTheSameScores(winner, loser);
    }

    harness::TempFolder folder;
    std::optional<backend::ServerProcess> server{std::in_place, folder.Path() / "server"};
    std::list<GameProcess> players;

private:
    bool AreAllIn(const std::string& scene) const {
        return std::ranges::all_of(players, [&](const GameProcess& player) { return player.IsIn(scene); });
    }

    static void ExpectTheSameScores(GameProcess& winner, GameProcess& loser) {
        const Json won = winner.LastBattle();
        const Json lost = loser.LastBattle();
        EXPECT_EQ(won.at("PlayerScore"), lost.at("OpponentScore"));
        EXPECT_EQ(won.at("OpponentScore"), lost.at("PlayerScore"));
        EXPECT_GT(won.at("PlayerScore"), won.at("OpponentScore"));
        EXPECT_GT(won.at("OpponentScore"), 0);
    }
};

TEST_F(TwoProcesses, PlayAMatchmadeBattleAndLoseOnlyTheFeeToAServerKilledInTheRematch) {
    GameProcess& ann = Launch();
    GameProcess& bob = Launch();
    Tap(ann, "play");
    Tap(bob, "play");
    WaitForAllIn("Torvik");
    const int fee = kCoins - ann.Coins();
    EXPECT_GT(fee, 0);
    PlayOut(ann, bob);
    const std::array coins{ann.Coins(), bob.Coins()};
    EXPECT_GT(coins[0], kCoins);

    Tap(bob, "rematch");
    Tap(ann, "confirm");
    RunUntil([&] { return ann.CanMove() && bob.CanMove(); }, "the rematch");
    server->Stop(SIGKILL);
    WaitForAllIn("MainMenuScene");
    RunUntil([&] { return !ann.TextWith("Try Again").empty() && !bob.TextWith("Try Again").empty(); },
             "the offline popup");

    server.emplace(folder.Path() / "server");
    Tap(ann, "play");
    EXPECT_EQ(ann.Coins(), coins[0] - fee);
    EXPECT_EQ(bob.Coins(), coins[1] - fee);
    Tap(bob, "play");
    RunUntil([&] { return ann.CanMove() && bob.CanMove(); }, "a battle on the new server");
    EXPECT_EQ(ann.screen["board"]["puzzle"], bob.screen["board"]["puzzle"]);
}

TEST_F(TwoProcesses, PlayAFriendlyBattleByLinkAndARematch) {
    GameProcess& ann = Launch();
    Tap(ann, "friendly");
    Tap(ann, "confirm");
    RunUntil([&] { return !ann.TextWith("roomid~").empty(); }, "the invitation");
    const std::string invitation = ann.TextWith("roomid~");
    EXPECT_NE(ann.TextWith("torvik --server " + server->host), "");
    const std::string fingerprint = FingerprintOfFile(folder.Path() / "server/certificate.pem");
    EXPECT_NE(invitation.find("$fp~" + fingerprint), std::string::npos)
        << "it names the server's certificate";
    Tap(ann, "ok");

    GameProcess& bob = Launch(invitation.substr(invitation.find("https:")));
    PlayOut(ann, bob);
    EXPECT_EQ(ServerPins(folder.Path() / "1/known-servers").PinOf(server->host), fingerprint);
    Tap(bob, "rematch");
    Tap(ann, "confirm");
    PlayOut(bob, ann);
    EXPECT_EQ(ann.Coins(), kCoins);
    EXPECT_EQ(bob.Coins(), kCoins);
}

// The invitation names another certificate than the server's, as if the server had changed it since.
TEST_F(TwoProcesses, AGameRefusesAServerWhoseCertificateHasChangedAndSaysWhatToDo) {
    const fs::path data = folder.Path() / "0";
    GameProcess& ann = Launch("torvik://join?roomid~4f2a9c1d$l~EASY$fp~" + std::string(64, 'a'));
    RunUntil([&] { return !ann.TextWith("new certificate").empty(); }, "the refusal");
    const std::string message = ann.TextWith("new certificate");
    EXPECT_NE(message.find(server->host), std::string::npos);
    const std::string offered =
        SpacedFingerprint(FingerprintOfFile(folder.Path() / "server/certificate.pem"));
    for (std::size_t line = 0; line < 4; ++line) {
        EXPECT_NE(message.find(offered.substr(line * 24, 23)), std::string::npos)
            << "it shows the fingerprint to compare with the server's";
    }
    EXPECT_NE(message.find((data / "known-servers").string()), std::string::npos);
    EXPECT_NE(ann.TextWith("Server Changed"), "");
    Tap(ann, "ok");
    EXPECT_EQ(ServerPins(data / "known-servers").PinOf(server->host), std::string(64, 'a'));
}

}  // namespace
}  // namespace torvik
