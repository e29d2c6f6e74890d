#include "backend/accounts/Leaderboards.h"

#include <date/date.h>

#include <algorithm>

#include "backend/Refusal.h"
#include "backend/accounts/Accounts.h"
#include "backend/accounts/Database.h"
#include "backend/accounts/Week.h"
#include "backend/protocol/Leagues.h"
#include "support/Json.h"

namespace torvik::backend {
namespace {

struct Standing {
    std::int64_t account = 0;
    std::int64_t score = 0;
};

constexpr int kEveryone = -1;

std::vector<Standing> Best(Database& database, const std::string& board, int count) {
    SQLite::Statement rows = database.Query(
        "SELECT account, score FROM standings WHERE board = ? ORDER BY score DESC, reached, account LIMIT ?",
        board, count);
    std::vector<Standing> standings;
    while (rows.executeStep())
        standings.push_back({rows.getColumn(0).getInt64(), rows.getColumn(1).getInt64()});
    return standings;
}

bool IsBoard(std::string_view id) {
    return id == kWorldBoardId || std::ranges::find(kLeagues, id, &League::id) != kLeagues.end();
}

}  // namespace

std::int64_t Leaderboards::OpenWeek() {
    return database_.Number("SELECT week FROM state");
}

void Leaderboards::KeepUp() {
    const std::int64_t week = WeekOf(clock_.Now());
    if (week <= OpenWeek()) return;
    database_.Atomically([&] {
        for (std::size_t league = 0; league < kLeagues.size(); ++league) CloseLeague(league);
        database_.Run("UPDATE state SET week = ?", week);
    });
}

void Leaderboards::CloseLeague(std::size_t league) {
    const auto& [id, prizes] = kLeagues[league];
    const std::string board(id);
    const std::vector<Standing> standings = Best(database_, board, kEveryone);
    const std::size_t firstDemoted = standings.size() - standings.size() / kOneInThisManyIsDemoted;
    const auto move = [&](const Standing& standing, int step) {
        const int target =
            std::clamp(static_cast<int>(league) + step, 0, static_cast<int>(kLeagues.size()) - 1);
        database_.Run("UPDATE accounts SET league = ? WHERE number = ?", target, standing.account);
    };

    for (std::size_t place = 0; place < standings.size(); ++place) {
        const Standing& standing = standings[place];
        if (place < prizes.size() && standing.score > 0) {
            database_.Run(
                "INSERT INTO prizes VALUES(?, ?) ON CONFLICT DO UPDATE SET coins = coins + excluded.coins",
                standing.account, prizes[place]);
            move(standing, +1);
        } else if (place >= firstDemoted && league > 0) {
            move(standing, -1);
        }
    }
    database_.Run("DELETE FROM standings WHERE board = ?", board);
}

void Leaderboards::RecordTrophies(const Account& account, int trophies) {
    if (trophies < 0) return;
    SetScore(std::string(kWorldBoardId), account, trophies);

    // What an account brings along on its first report was not gained this week.
    const int before = account.metadata.economy.trophy;
    const int gain = before < 0 ? 0 : std::max(0, trophies - before);
    const std::string league(kLeagues.at(account.league).id);
    SetScore(league, account, std::min<std::int64_t>(ScoreOf(league, account) + gain, kMaxTrophies));
}

void Leaderboards::SetScore(const std::string& board, const Account& account, std::int64_t score) {
    database_.Run(
        "INSERT INTO standings VALUES(?, ?, ?, ?) ON CONFLICT DO UPDATE "
        "SET score = excluded.score, reached = excluded.reached WHERE score != excluded.score",
        board, account.number, score, clock_.Now().time_since_epoch().count());
}

std::int64_t Leaderboards::ScoreOf(const std::string& board, const Account& account) {
    return database_.Number("SELECT score FROM standings WHERE board = ? AND account = ?", board,
                            account.number);
}

// Two counts rather than one with an OR, so that each is a single stretch of the index.
std::int64_t Leaderboards::RankOf(const std::string& board, const Account& account) {
    return database_.Number(
        "SELECT 1 + (SELECT count(*) FROM standings WHERE board = own.board AND score > own.score)"
        "         + (SELECT count(*) FROM standings WHERE board = own.board AND score = own.score"
        "            AND (reached, account) < (own.reached, own.account)) "
        "FROM standings AS own WHERE board = ? AND account = ?",
        board, account.number);
}

LeaderboardRecord Leaderboards::RecordOf(const std::string& board, const Account& account,
                                         std::int64_t rank) {
    const LeaderBoardMetaData shown{.dp = account.metadata.profile.dp,
                                    .arena = std::max(0, account.metadata.progress.arena),
                                    .country = account.metadata.profile.country,
                                    .trophy = std::to_string(std::max(0, account.metadata.economy.trophy))};
    return {.leaderboardId = board,
            .ownerId = account.id,
            .username = account.username,
            .score = std::to_string(ScoreOf(board, account)),
            .rank = std::to_string(rank),
            .metadata = DumpJson(shown),
            .expiryTime = board == kWorldBoardId ? "" : date::format("%FT%TZ", EndOfWeek(OpenWeek()))};
}

LeaderboardPage Leaderboards::List(const LeaderboardRequest& request) {
    constexpr int kMaxRecords = 100;
    constexpr std::size_t kMaxOwners = 4;
    const std::string& board = request.leaderboardId;
    Require(IsBoard(board), HttpStatus::kNotFound, "There is no such leaderboard");
    Require(request.ownerIds.size() <= kMaxOwners, HttpStatus::kBadRequest, "Too many owners were asked for");

    LeaderboardPage page;
    for (const Standing& standing : Best(database_, board, std::clamp(request.limit, 0, kMaxRecords))) {
        page.records.push_back(
            RecordOf(board, accounts_.Get(standing.account), std::ssize(page.records) + 1));
    }
    for (const std::string& id : request.ownerIds) {
        const std::optional<Account> owner = accounts_.FindById(id);
        const std::int64_t rank = owner ? RankOf(board, *owner) : 0;
        if (rank > 0) page.ownerRecords.push_back(RecordOf(board, *owner, rank));
    }
    return page;
}

int Leaderboards::ClaimPrizes(const Account& account, const std::string& once) {
    constexpr std::size_t kLongestOnce = 64;
    Require(once.size() <= kLongestOnce, HttpStatus::kBadRequest, "The claim's name is too long");
    std::int64_t coins = 0;
    database_.Atomically([&] {
        SQLite::Statement last =
            database_.Query("SELECT coins FROM claims WHERE account = ? AND once = ?", account.number, once);
        if (!once.empty() && last.executeStep()) {
            coins = last.getColumn(0).getInt64();
            return;
        }
        coins = database_.Number("SELECT coins FROM prizes WHERE account = ?", account.number);
        database_.Run("DELETE FROM prizes WHERE account = ?", account.number);
        if (once.empty()) return;
        database_.Run("REPLACE INTO claims VALUES(?, ?, ?)", account.number, once, coins);
    });
    return static_cast<int>(std::min<std::int64_t>(coins, INT32_MAX));
}

}  // namespace torvik::backend
