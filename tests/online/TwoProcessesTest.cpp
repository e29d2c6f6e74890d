// Two real game processes and a real torvik-server, in real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <set>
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

// What a player holds before the battle.
struct Purse {
    int coins = kCoins;
    // Unset, a new player's stock.
    std::optional<int> hints;
};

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
    GameProcess(const fs::path& data, const std::string& host, const std::string& link = {}, int trophies = 0,
                const Purse& purse = {})
        : child_("torvik-drive", Arguments(Seeded(data, trophies, purse), host, link), data / "errors.log") {}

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

    // Where a text stands, if it is on screen.
    std::optional<Json> Sighting(std::string_view part) const {
        for (const Json& sighting : screen.at("texts")) {
            if (sighting["text"].get<std::string>().find(part) != std::string::npos)
                return std::optional<Json>(std::in_place, sighting);
        }
        return std::nullopt;
    }

    // The two texts on the line of a caption of the result screen: the player's on its left, the opponent's
    // on its right.
    std::pair<std::string, std::string> Beside(std::string_view caption) const {
        const Json line = Sighting(caption).value();
        std::pair<std::string, std::string> sides;
        for (const Json& sighting : screen.at("texts")) {
            if (std::abs(sighting["y"].get<int>() - line["y"].get<int>()) > 2 || sighting == line) continue;
            (sighting["x"] < line["x"] ? sides.first : sides.second) = sighting["text"];
        }
        return sides;
    }

    // The height of the reward card's amounts: the first line below the report.
    int RewardsLine() const {
        const int report = Sighting("Time bonus").value()["y"];
        int line = std::numeric_limits<int>::max();
        for (const Json& sighting : screen.at("texts")) {
            if (const int y = sighting["y"]; y > report + 10) line = std::min(line, y);
        }
        return line;
    }

    // The rating lines of both players, the player's first.
    std::pair<std::string, std::string> Ratings() const {
        std::vector<Json> lines;
        for (const Json& sighting : screen.at("texts")) {
            if (sighting["text"].get<std::string>().starts_with("ELO")) lines.push_back(sighting);
        }
        if (lines.size() != 2) throw std::runtime_error("Not two rating lines: " + screen.dump());
        if (lines[0]["x"] > lines[1]["x"]) std::swap(lines[0], lines[1]);
        return {lines[0]["text"], lines[1]["text"]};
    }

    // The whole number that a rematch popup counts down, below its message.
    std::optional<int> Countdown(std::string_view message) const {
        const std::optional<Json> above = Sighting(message);
        if (!above) return std::nullopt;
        std::optional<int> nearest;
        int distance = 1'000'000;
        for (const Json& sighting : screen.at("texts")) {
            const std::string text = sighting["text"];
            const int below = sighting["y"].get<int>() - (*above)["y"].get<int>();
            const bool isUnder = sighting["x"] == (*above)["x"] && below > 0;
            if (text.empty() || !std::ranges::all_of(text, ::isdigit) || !isUnder || below >= distance)
                continue;
            distance = below;
            nearest = std::stoi(text);
        }
        return nearest;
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
    static const fs::path& Seeded(const fs::path& data, int trophies, const Purse& purse) {
        fs::create_directories(data);
        Autosave saves(data);
        saves.Store().Set("progress-trophy", trophies);
        saves.Store().Set("player-expertise", "MEDIUM");
        saves.Store().Set("progress-ftueComplete", 1);
        saves.Store().Set("progress-matchCount", 8);
        saves.Store().Set("progress-node", "Duel");
        saves.Store().Set("progress-coins", purse.coins);
        if (purse.hints) saves.Store().Set("inventory-hintCount", *purse.hints);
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
    GameProcess& Launch(const std::string& link = {}, int trophies = 0, const Purse& purse = {}) {
        return players.emplace_back(folder.Path() / std::to_string(players.size()), server->host, link,
                                    trophies, purse);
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

    // Both solve every puzzle, after so many looks at the board; the winner sooner unless told otherwise.
    void PlayOut(GameProcess& winner, GameProcess& loser, int winnerLooks = 1, int loserLooks = 6) {
        WaitForAllIn("Torvik");
        const auto play = [](GameProcess& player, int looksToThink) {
            player.looksAtTheBoard = player.CanMove() ? player.looksAtTheBoard + 1 : 0;
            if (player.looksAtTheBoard == looksToThink) player.Solve();
        };
        RunUntil(
            [&] {
                play(winner, winnerLooks);
                play(loser, loserLooks);
                return AreAllIn("ResultScene");
            },
            "the result", 180s);
        if (winnerLooks < loserLooks) ExpectTheSameScores(winner, loser);
    }

    // Each screen shows the referee's time bonuses and both rating changes, and the bonuses account for the
    // difference of the scores when both solved everything.
    static void ExpectTheSameResult(GameProcess& ann, GameProcess& bob) {
        const auto annBonuses = ann.Beside("Time bonus");
        const auto bobBonuses = bob.Beside("Time bonus");
        EXPECT_EQ(annBonuses.first, bobBonuses.second);
        EXPECT_EQ(annBonuses.second, bobBonuses.first);
        const auto annRatings = ann.Ratings();
        const auto bobRatings = bob.Ratings();
        EXPECT_EQ(annRatings.first, bobRatings.second);
        EXPECT_EQ(annRatings.second, bobRatings.first);

        constexpr int kTimeBonus = 25;  // of every dealt puzzle
        const Json stats = ann.LastBattle();
        EXPECT_EQ(stats.at("PlayerScore").get<int>() - stats.at("OpponentScore").get<int>(),
                  kTimeBonus * (std::stoi(annBonuses.first) - std::stoi(annBonuses.second)));
    }

    // Both search, and the battle's fee is what it took.
    int MeetInABattle(GameProcess& ann, GameProcess& bob) {
        Tap(ann, "play");
        Tap(bob, "play");
        WaitForAllIn("Torvik");
        return kCoins - ann.Coins();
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
    const int fee = MeetInABattle(ann, bob);
    EXPECT_GT(fee, 0);
    PlayOut(ann, bob);
    const std::array coins{ann.Coins(), bob.Coins()};
    EXPECT_GT(coins[0], kCoins);

    Tap(bob, "rematch");
    Tap(ann, "confirm");
    RunUntil([&] { return ann.CanMove() && bob.CanMove(); }, "the rematch");
    server->Stop(SIGKILL);
    WaitForAllIn("MainMenuScene");
    RunUntil([&] { return ann.Sighting("could not be finished") && bob.Sighting("could not be finished"); },
             "the news");
    Tap(ann, "ok");
    Tap(bob, "ok");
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

TEST_F(TwoProcesses, ABattleWhoseServerStopsInItsLastPuzzleIsKeptAsNotFinished) {
    constexpr int kPuzzles = 5;  // of every dealt battle
    GameProcess& ann = Launch();
    GameProcess& bob = Launch();
    const int fee = MeetInABattle(ann, bob);
    std::set<std::string> dealt;
    RunUntil(
        [&] {
            for (GameProcess* player : {&ann, &bob}) {
                if (!player->CanMove()) continue;
                dealt.insert(player->screen["board"]["puzzle"]);
                if (dealt.size() < kPuzzles) player->Solve();
            }
            return dealt.size() == kPuzzles && ann.CanMove() && bob.CanMove();
        },
        "the last puzzle", 180s);
    server->Stop(SIGKILL);

    RunUntil([&] { return ann.Sighting("could not be finished") && bob.Sighting("could not be finished"); },
             "the news", 90s);
    for (GameProcess* player : {&ann, &bob}) {
        EXPECT_TRUE(player->IsIn("MainMenuScene"));
        EXPECT_NE(player->TextWith(fmt::format("entry fee of {} coins is not given back", fee)), "");
        EXPECT_EQ(player->Coins(), kCoins - fee);
        const Json stats = player->LastBattle();
        EXPECT_EQ(stats.at("MatchOutcome"), 3) << "not finished";
        EXPECT_EQ(stats.at("perPuzzleStats").size(), kPuzzles);
        EXPECT_EQ(stats.at("trophyDelta"), 0);
        EXPECT_EQ(
            std::ranges::count_if(stats.at("perPuzzleStats"),
                                  [](const Json& puzzle) { return puzzle.at("isSelfCorrect") == true; }),
            kPuzzles - 1);
    }
    // The offline popup gave way to the news, and comes back after it.
    Tap(ann, "ok");
    RunUntil([&] { return !ann.TextWith("Try Again").empty(); }, "the offline popup");
}

TEST_F(TwoProcesses, PlayAFriendlyBattleByLinkAndARematch) {
    GameProcess& ann = Launch();
    Tap(ann, "friendly");
    Tap(ann, "confirm");
    RunUntil([&] { return !ann.TextWith("roomid~").empty(); }, "the invitation");
    const std::string invitation = ann.TextWith("roomid~");
    EXPECT_NE(ann.TextWith("scripts/play --server " + server->host), "");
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

// Both are quick, so that some puzzles are a dead heat, in which the referee gives both the bonus.
TEST_F(TwoProcesses, BothResultScreensAgreeWithTheRefereeAndAMatchmadeRematchIsAskedAndPlayed) {
    // Few enough trophies that a loss takes fewer than the arena would.
    GameProcess& ann = Launch({}, 3);
    GameProcess& bob = Launch({}, 57);
    Tap(ann, "play");
    Tap(bob, "play");
    PlayOut(ann, bob, 1, 1);
    ExpectTheSameResult(ann, bob);

    // Once the screens have settled.
    RunUntil([&] { return ann.Sighting("Solutions") && bob.Sighting("Solutions"); }, "the settled screens");
    // As with two windows: the one that asks has the focus.
    ann.Ask("focus off");
    Tap(bob, "rematch");
    std::set<int> counted;
    RunUntil(
        [&] {
            if (const auto left = ann.Countdown("another go")) counted.insert(*left);
            return counted.size() >= 3;
        },
        "the countdown to run");
    EXPECT_LE(*counted.rbegin(), 15);
    ann.Ask("focus on");
    Tap(ann, "confirm");
    PlayOut(bob, ann);
    ExpectTheSameResult(ann, bob);
}

TEST_F(TwoProcesses, ARefusedRematchShowsTheBusyNoticeClearOfTheRewards) {
    GameProcess& ann = Launch();
    GameProcess& bob = Launch();
    Tap(ann, "play");
    Tap(bob, "play");
    PlayOut(ann, bob);
    Tap(ann, "rematch");
    Tap(bob, "reject");
    for (GameProcess* player : {&ann, &bob}) {
        RunUntil([&] { return player->Sighting("busy").has_value(); }, "the busy notice");
        // Half the notice's height and half the reward card's, at this window's size.
        constexpr int kClearance = (170 + 144) / 2 / 2;
        EXPECT_GT(std::abs((*player->Sighting("busy"))["y"].get<int>() - player->RewardsLine()), kClearance);
    }
}

// Ann has no more than the fee, so her hint offers an ad, and the offline popup takes the offer's place. Once
// the network is back and her window has lost and regained the focus, she plays on, and her next hint offers
// the ad again.
TEST_F(TwoProcesses, AnOfferPushedAsideByTheOfflinePopupLeavesTheBoardPlayable) {
    constexpr int kFee = 50;
    GameProcess& ann = Launch({}, 0, {.coins = kFee, .hints = 0});
    GameProcess& bob = Launch();
    Tap(ann, "play");
    // Short of hints, she is asked to stock up first, and declines.
    RunUntil([&] { return ann.Sighting("Low on Boosters").has_value(); }, "the call to stock up");
    Tap(ann, "close");
    Tap(bob, "play");
    RunUntil([&] { return ann.CanMove(); }, "the board");
    ASSERT_EQ(ann.Coins(), 0);
    Tap(ann, "hint");
    RunUntil([&] { return ann.HasButton("watchAd"); }, "the offer");
    ann.Ask("network off");
    RunUntil([&] { return ann.HasButton("tryAgain"); }, "the offline popup");
    ann.Ask("network on");
    RunUntil([&] { return !ann.HasButton("tryAgain"); }, "the network");
    ann.Ask("focus off");
    RunUntil([&] { return !ann.CanMove(); }, "the board to shut");
    ann.Ask("focus on");
    RunUntil([&] { return ann.CanMove(); }, "the board to open");
    Tap(ann, "hint");
    RunUntil([&] { return ann.HasButton("watchAd"); }, "the offer again");
    Tap(ann, "close");
    // She scores too, which the board shut for good would not let her.
    PlayOut(bob, ann);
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
        EXPECT_NE(message.find(offered.substr(line * 24, 24) + (line < 3 ? "\n" : "")), std::string::npos)
            << "it shows the fingerprint to compare with the server's, with every colon";
    }
    EXPECT_NE(message.find("delete known-servers in\n" + data.string() + "\n"), std::string::npos);
    EXPECT_NE(ann.TextWith("Server Changed"), "");
    Tap(ann, "ok");
    RunUntil([&] { return ann.HasButton("tryAgain"); }, "a way on", 5s);
    EXPECT_NE(ann.TextWith("does not trust"), "");
    EXPECT_EQ(ServerPins(data / "known-servers").PinOf(server->host), std::string(64, 'a'));
}

}  // namespace
}  // namespace torvik
