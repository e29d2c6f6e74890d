// Real torvik-drive processes, played by a seeded player through battles, the store, ads, gift boxes and
// claims, and killed after a random number of actions: while it waits for its next line, or in the middle of
// a step. Each next start must reach the lobby without an error, and keep what had been saved: every battle
// of the history as it was, and every count, changed only by what the start itself finishes (a transaction
// that the store still held, a milestone reached in the last battle).
#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <map>
#include <thread>

#include "app/Autosave.h"
#include "backend/protocol/BattleConfig.h"
#include "core/results/MatchStatsData.h"
#include "support/Json.h"
#include "support/Paths.h"
#include "support/Text.h"
#include "tests/harness/Child.h"
#include "tests/harness/TempFolder.h"
#include "tests/kills/Plan.h"

namespace torvik::kills {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLobby = "MainMenuScene";
constexpr int kKillsInCi = 20;
// A new player now and then, so that early saves are killed too.
constexpr int kKillsInALife = 25;

// The counts that a finished battle, purchase or reward changes.
constexpr std::array kCounts{
    "progress-coins",  "inventory-hintCount", "inventory-retryCount", "inventory-extraTimeCount",
    "progress-trophy", "progress-matchCount", "progress-xp",          "history-battleMax"};
// Of those, the ones that a transaction or a milestone pays, as economy.json names them.
const std::map<std::string, std::pair<const char*, const char*>> kPaidIn = {
    {"progress-coins", {"economy", "coins"}},
    {"inventory-hintCount", {"inventory", "hint"}},
    {"inventory-retryCount", {"inventory", "retry"}},
    {"inventory-extraTimeCount", {"inventory", "extraTime"}},
};

constexpr std::string_view kGranted = "iap-granted-";

// The open transactions of the app store, by product.
std::map<std::string, std::string> OpenTransactions(const fs::path& data) {
    std::map<std::string, std::string> open;
    std::error_code none;
    for (const fs::directory_entry& entry : fs::directory_iterator(data / "purchases", none)) {
        if (entry.path().extension() != ".open") continue;
        std::ifstream file(entry.path());
        std::string paidAt;
        file >> paidAt >> open[entry.path().stem()];
    }
    return open;
}

// What the game had stored, read from its files.
struct Ledger {
    std::map<std::string, std::string> counts;
    std::map<std::string, std::string> battles;  // by key
    std::vector<std::string> openTransactions;   // by product
    std::vector<std::string> ungranted;          // those of them that the game has not granted yet
    std::set<std::string> granted;               // transactions, by id
    // Of the league's prizes: the claims made, the one under way, and what the server paid for the last.
    std::string claims;
    std::string openClaim;
    int lastClaimPaid = 0;
    // The battle that was entered and has not ended, if any.
    Json underWay;

    static Ledger Read(const fs::path& data) {
        Ledger ledger;
        for (const char* key : kCounts) ledger.counts[key] = "";
        if (fs::exists(data / "preferences.db")) {
            SQLite::Database database((data / "preferences.db").string(), SQLite::OPEN_READONLY);
            SQLite::Statement rows(database, "SELECT key, value FROM preferences");
            while (rows.executeStep()) {
                const std::string key = rows.getColumn(0).getString();
                if (ledger.counts.contains(key)) ledger.counts[key] = rows.getColumn(1).getString();
                if (key.starts_with("history-battle-")) ledger.battles[key] = rows.getColumn(1).getString();
                if (key.starts_with(kGranted)) ledger.granted.insert(key.substr(kGranted.size()));
                if (key == "league-claimCount") ledger.claims = rows.getColumn(1).getString();
                if (key == "league-openClaim") ledger.openClaim = rows.getColumn(1).getString();
                if (key == "battle-underWay") ledger.underWay = ParseJson(rows.getColumn(1).getString());
            }
        }
        if (fs::exists(data / "backend/backend.db")) {
            SQLite::Database backend((data / "backend/backend.db").string(), SQLite::OPEN_READONLY);
            ledger.lastClaimPaid = backend.execAndGet("SELECT total(coins) FROM claims").getInt();
        }
        for (const auto& [id, product] : OpenTransactions(data)) {
            ledger.openTransactions.push_back(product);
            if (!ledger.granted.contains(id)) ledger.ungranted.push_back(product);
        }
        return ledger;
    }

    int Count(const std::string& key) const {
        const std::string& value = counts.at(key);
        return value.empty() ? 0 : std::stoi(value);
    }
};

std::string PrintLedger(const Ledger& ledger) {
    std::string text;
    for (const auto& [key, value] : ledger.counts) text += fmt::format("{}={} ", key, value);
    return text + fmt::format("battles={} open=[{}] ungranted=[{}] underWay={}", ledger.battles.size(),
                              fmt::join(ledger.openTransactions, ","), fmt::join(ledger.ungranted, ","),
                              ledger.underWay.dump());
}

// What a transaction pays, by product, and what a milestone pays, by id.
const std::map<std::string, Json>& Rewards() {
    static const auto rewards = [] {
        std::ifstream file(ProjectFolder() / "content/cloud/Prod/Game-Economy-Set/economy.json");
        const Json economy = Json::parse(file);
        std::map<std::string, Json> byName;
        for (const auto& [product, reward] : economy.at("iapRewards").items()) byName[product] = reward;
        for (const char* kind : {"bigMilestones", "subMilestones"}) {
            for (const Json& milestone : economy.at(kind))
                byName[milestone.at("id")] = milestone.at("unlockRewards");
        }
        return byName;
    }();
    return rewards;
}

int Paid(const std::string& what, const std::string& key) {
    const auto& [group, name] = kPaidIn.at(key);
    const Json& reward = Rewards().at(what);
    return reward.contains(group) ? reward[group].value(name, 0) : 0;
}

// By puzzle: the player's moves that solve it, as far as they are known.
const std::map<std::string, std::vector<std::string>>& Solutions() {
    static const auto solutions = [] {
        std::map<std::string, std::vector<std::string>> byId;
        std::ifstream file(ProjectFolder() / "content/server/puzzles.json");
        for (const PuzzleConfig& puzzle : Json::parse(file).get<std::vector<PuzzleConfig>>()) {
            const bool isMate = puzzle.strMode != "CoinPickup";
            std::vector<std::string> moves = text::Split(isMate ? puzzle.legalMoves : puzzle.winMoves, ',');
            moves.resize(std::min<std::size_t>(moves.size(), isMate ? puzzle.intMoves : 1));
            byId[puzzle.puzzleId] = moves;
        }
        return byId;
    }();
    return solutions;
}

// A torvik-drive on a data folder, and what it last showed.
class Game {
public:
    Game(const fs::path& data, std::uint64_t seed, const fs::path& log)
        : child_("torvik-drive", {"--data", data, "--seed", std::to_string(seed)}, log) {}

    Json Ask(const std::string& line) {
        child_.Send(line);
        Json answer = ParseJson(child_.Receive());
        if (answer["ok"] != true && !line.starts_with("tap") && !line.starts_with("wait")) {
            throw std::runtime_error(fmt::format("\"{}\" was refused: {}", line, answer.dump()));
        }
        return answer;
    }

    const Json& Look() {
        screen = Ask("look");
        if (screen["errors"] != 0)
            throw std::runtime_error("An exception reached the frame loop: " + screen.dump());
        return screen;
    }

    bool IsIn(std::string_view scene) const { return screen.at("scenes").at(0) == scene; }

    void Kill() { child_.Kill(); }
    // The kill lands while the game runs frames.
    void KillDuring(double seconds, std::chrono::microseconds after) {
        child_.Send(fmt::format("step {}", seconds));
        std::this_thread::sleep_for(after);
        child_.Kill();
    }

    Json screen;

private:
    harness::Child child_;
};

// Taps, drags, moves and waits, chosen by the dice from what is on screen.
class Player {
public:
    Player(Game& game, Dice& dice) : game_(game), dice_(dice) {}

    void Act() {
        const Json& screen = game_.Look();
        if (screen["board"].is_object() && !dice_.OneIn(8)) {
            return screen["board"]["canMove"] == true ? Move() : Wait(0.5, 2.5);
        }
        const int choice = dice_.Between(1, 20);
        if (choice == 1) return Scroll();
        if (choice == 2 && dice_.OneIn(4)) {
            game_.Ask("advance-clock 86400");
            return;
        }
        if (choice <= 12 && !screen["buttons"].empty()) {
            const std::string name = ChooseButton(screen["buttons"]);
            game_.Ask("tap " + name);
            if (name == "confirm" || name.starts_with("watch") || name.starts_with("anotherFor"))
                Wait(0.5, 7);
            return;
        }
        Wait(0.05, 3);
    }

    // Until the lobby is up and the store has had time to settle, touching nothing.
    void AwaitLobby() {
        constexpr int kPatience = 120;
        for (int look = 0; game_.Look(), !game_.IsIn(kLobby); ++look) {
            if (look == kPatience) throw std::runtime_error("The lobby never came: " + game_.screen.dump());
            game_.Ask("step 0.5");
        }
        game_.Ask("step 3");
    }

private:
    // The ways on are likelier than the rest, and a battle likeliest.
    std::string ChooseButton(const Json& buttons) {
        static const std::set<std::string> kWaysOn = {"claim",   "ok",        "close", "next",    "continue",
                                                      "confirm", "tabBattle", "home",  "answer1", "rematch"};
        std::vector<std::string> names;
        for (const Json& button : buttons) {
            const std::string name = button["name"];
            names.insert(names.end(), name == "play" ? 12 : kWaysOn.contains(name) ? 3 : 1, name);
        }
        return dice_.Pick(names);
    }

    void Move() {
        const Json& board = game_.screen["board"];
        const std::string fen = board["fen"];
        std::vector<std::string>& seen = fensSeen_[board["puzzle"]];
        if (std::ranges::find(seen, fen) == seen.end()) seen.push_back(fen);
        const auto solution = Solutions().find(board["puzzle"]);
        const std::size_t turn = seen.size() - 1;
        std::string move;
        if (solution != Solutions().end() && turn < solution->second.size() && !dice_.OneIn(5)) {
            move = solution->second[turn];
        } else {
            std::vector<std::string> squares;
            for (const auto& [square, pixel] : board["squares"].items()) squares.push_back(square);
            move = dice_.Pick(squares) + dice_.Pick(squares);
        }
        const Json& squares = board["squares"];
        if (!squares.contains(move.substr(0, 2)) || !squares.contains(move.substr(2, 2))) return Wait(0.1, 1);
        const Json& from = squares[move.substr(0, 2)];
        const Json& to = squares[move.substr(2, 2)];
        game_.Ask(
            fmt::format("drag {} {} {} {}", from[0].dump(), from[1].dump(), to[0].dump(), to[1].dump()));
    }

    void Scroll() {
        const int y = dice_.Between(300, 700);
        game_.Ask(fmt::format("drag 270 {} 270 {}", y, y + dice_.Pick(std::array{-250, 250})));
    }

    void Wait(double low, double high) { game_.Ask(fmt::format("step {:.2f}", dice_.Seconds(low, high))); }

    Game& game_;
    Dice& dice_;
    std::map<std::string, std::vector<std::string>> fensSeen_;
};

class GameKills : public testing::Test {
public:
    // A player who is past the scripted battles.
    static void SeedProgress(const fs::path& data) {
        fs::create_directories(data);
        Autosave saves(data);
        saves.Store().Set("player-expertise", "MEDIUM");
        saves.Store().Set("progress-ftueComplete", 1);
        saves.Store().Set("progress-firstMatch", 1);
        saves.Store().Set("progress-matchCount", 8);
        saves.Store().Set("progress-node", "Duel");
        saves.Store().Set("progress-coins", 1000);
    }

    // A battle that the kill cut short: one of the journey gives back its fee, to be taken again when it is
    // played again; another is counted, and stays paid for, as a row of the history that says it did not
    // finish.
    struct CutShort {
        static CutShort Of(const Ledger& killed) {
            const Json& battle = killed.underWay;
            if (battle.is_null() || battle["battleNumber"] <= killed.Count("progress-matchCount")) return {};
            if (battle["node"] != "") return {.refund = battle["fee"]};
            return {.row = fmt::format("history-battle-{}", battle["battleNumber"].get<int>() - 1),
                    .number = battle["battleNumber"]};
        }

        // What the start adds to a count.
        int To(std::string_view key, const Ledger& killed) const {
            if (key == "progress-coins") return refund;
            if (row.empty()) return 0;
            if (key == "progress-matchCount") return number - killed.Count("progress-matchCount");
            if (key == "history-battleMax")
                return std::max(number - 1 - killed.Count("history-battleMax"), 0);
            return 0;
        }

        int refund = 0;
        std::string row;
        int number = 0;
    };

    // What the start may change: it pays the transactions that the store held and the game had not granted,
    // and the milestones of battles won, and it settles the battle that the kill cut short.
    static void ExpectKept(const Ledger& killed, const Ledger& restarted,
                           const std::vector<std::string>& milestones) {
        EXPECT_EQ(restarted.openTransactions, std::vector<std::string>{});
        EXPECT_TRUE(restarted.underWay.is_null()) << restarted.underWay.dump();
        for (const auto& [key, battle] : killed.battles) EXPECT_EQ(restarted.battles.at(key), battle) << key;
        const CutShort cut = CutShort::Of(killed);
        EXPECT_EQ(restarted.battles.size(), killed.battles.size() + (cut.row.empty() ? 0 : 1));
        if (const auto row = restarted.battles.find(cut.row); row != restarted.battles.end()) {
            EXPECT_EQ(ParseJson(row->second)["stats"]["MatchOutcome"],
                      static_cast<int>(MatchStatsData::Outcome::DNF));
        } else {
            EXPECT_TRUE(cut.row.empty()) << "No row for the battle cut short: " << cut.row;
        }
        for (const char* key : kCounts) {
            int paid = cut.To(key, killed);
            if (kPaidIn.contains(key)) {
                for (const std::string& product : killed.ungranted) paid += Paid(product, key);
                for (const std::string& milestone : milestones) paid += Paid(milestone, key);
            }
            // A claim that the start made or made again.
            const bool hasClaimed =
                restarted.claims != killed.claims || restarted.openClaim != killed.openClaim;
            if (key == std::string_view("progress-coins") && hasClaimed && restarted.openClaim.empty()) {
                paid += restarted.lastClaimPaid;
            }
            EXPECT_EQ(restarted.Count(key), killed.Count(key) + paid) << key;
        }
    }

    // The milestones paid since the last look, from the analytics: a start pays those of battles won before.
    // None is paid twice in a life.
    std::vector<std::string> MilestonesPaid(const fs::path& data) {
        const fs::path reports = data / "reports/analytics.jsonl";
        std::ifstream file(reports);
        // A full file is replaced by a new one.
        if (SizeOf(reports) < reportsRead_) reportsRead_ = 0;
        file.seekg(static_cast<std::streamoff>(reportsRead_));
        reportsRead_ = SizeOf(reports);
        std::vector<std::string> paid;
        for (std::string line; std::getline(file, line);) {
            const Json entry = ParseJson(line);
            if (entry.value("event_name", "") != "currency_sourced") continue;
            const Json& event = entry["event_data"];
            const std::string name = event.value("transaction_name", "");
            if (name != "arena_small_milestone_unlock" && name != "arena_unlock") continue;
            const std::string id = event.value("transaction_type", "");
            EXPECT_TRUE(milestones_.insert(id).second) << "Paid twice: " << line;
            paid.push_back(id);
        }
        return paid;
    }

    static std::uintmax_t SizeOf(const fs::path& file) {
        std::error_code none;
        const std::uintmax_t size = fs::file_size(file, none);
        return none ? 0 : size;
    }

    std::string LogSince(std::uintmax_t from) const {
        std::ifstream file(log_);
        file.seekg(static_cast<std::streamoff>(from));
        return {std::istreambuf_iterator<char>(file), {}};
    }

    harness::TempFolder folder;
    const fs::path log_ = folder.Path() / "drive.log";
    // Those paid in this life, and how much of its analytics has been read.
    std::set<std::string> milestones_;
    std::uintmax_t reportsRead_ = 0;
};

TEST_F(GameKills, NothingFinishedIsLostOrDoubled) {
    const Plan plan = Plan::Read(kKillsInCi);
    Dice dice(plan.seed);
    fs::path data;
    Ledger killed;
    std::string lastSeen;
    // Every transaction that the store has charged for.
    std::set<std::string> charged;
    for (int kill = 0;; ++kill) {
        SCOPED_TRACE(fmt::format("After kill {} of {}. Again: {}", kill, plan.count, plan.Reproducer()));
        const std::uintmax_t logFrom = SizeOf(log_);
        std::optional<Game> game;
        if (kill > 0) {
            MilestonesPaid(data);
            game.emplace(data, plan.seed + kill, log_);
            Player(*game, dice).AwaitLobby();
            const Ledger restarted = Ledger::Read(data);
            ExpectKept(killed, restarted, MilestonesPaid(data));
            for (const std::string& id : charged)
                EXPECT_TRUE(restarted.granted.contains(id)) << "Charged, not granted: " << id;
            ASSERT_FALSE(HasFailure())
                << "Killed with " << PrintLedger(killed) << "\nRestarted with " << PrintLedger(restarted)
                << "\nLast seen: " << lastSeen << "\nIts log since:\n"
                << LogSince(logFrom);
            if (kill == plan.count) break;
        }
        if (kill % kKillsInALife == 0) {
            game.reset();
            data = folder.Path() / fmt::format("life{}", kill / kKillsInALife);
            charged.clear();
            milestones_.clear();
            reportsRead_ = 0;
            SeedProgress(data);
            game.emplace(data, plan.seed + kill, log_);
            Player(*game, dice).AwaitLobby();
        }
        Player player(*game, dice);
        for (int action = dice.Between(1, 400); action > 0; --action) {
            player.Act();
            for (const auto& [id, product] : OpenTransactions(data)) charged.insert(id);
        }
        lastSeen = game->screen.dump();
        if (dice.OneIn(2)) {
            game->Kill();
        } else {
            game->KillDuring(dice.Seconds(0.1, 3), std::chrono::microseconds(dice.Between(0, 200'000)));
        }
        killed = Ledger::Read(data);
    }
}

}  // namespace
}  // namespace torvik::kills
