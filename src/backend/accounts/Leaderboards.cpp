/*
 * Ranks players and computed rivals on the same boards. Trophy reports write rows to the standings
 * table, the world board taking the total and the player's league the gain; rivals are never
 * stored but worked out afresh for each listing and merged in by the same ordering. KeepUp turns a
 * finished week's standings into prizes and league moves, then clears them, and ClaimPrizes later
 * empties the prizes. The week in the state table, not the clock, says which league week is open,
 * so KeepUp has to run before leagues are read or written.
 */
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
    std::int64_t reached = 0;
};

// SQLite takes a negative LIMIT as no limit, and Ranked skips its own cut for a negative count.
constexpr int kEveryone = -1;

// The order matches the index standings_in_order, so the best rows are read without a sort. The
// account number comes last to settle full ties the same way each time.
std::vector<Standing> Best(Database& database, const std::string& board, int count) {
    SQLite::Statement rows = database.Query(
        "SELECT account, score, reached FROM standings WHERE board = ? ORDER BY score DESC, reached, account "
        "LIMIT ?",
        board, count);
    std::vector<Standing> standings;
    while (rows.executeStep()) {
        standings.push_back(
            {rows.getColumn(0).getInt64(), rows.getColumn(1).getInt64(), rows.getColumn(2).getInt64()});
    }
    return standings;
}

// With scores 50 and 50 reached at 10 and 20, the first is ahead. When both values are equal
// neither is ahead, which the sort in Ranked needs from its comparison.
bool IsAhead(std::int64_t score, std::int64_t reached, std::int64_t otherScore, std::int64_t otherReached) {
    return score != otherScore ? score > otherScore : reached < otherReached;
}

// Gives kLeagues.size() for an id that is no league, so callers must have ruled out the world
// board and unknown ids first.
std::size_t LeagueOf(std::string_view board) {
    return static_cast<std::size_t>(std::ranges::find(kLeagues, board, &League::id) - kLeagues.begin());
}

// The world board runs on from week to week, so it has no expiry.
std::string ExpiryOf(const std::string& board, std::int64_t week) {
    return board == kWorldBoardId ? "" : date::format("%FT%TZ", EndOfWeek(week));
}

bool IsBoard(std::string_view id) {
    return id == kWorldBoardId || std::ranges::find(kLeagues, id, &League::id) != kLeagues.end();
}

}  // namespace

// A player or, when `rival` is set, a rival.
struct Leaderboards::Place {
    std::int64_t score = 0;
    std::int64_t reached = 0;
    // Stays 0 for a rival, which has no row in the accounts table.
    std::int64_t account = 0;
    // Points into the vector handed to Ranked, which must outlive the places.
    const Rival* rival = nullptr;
};

std::int64_t Leaderboards::OpenWeek() {
    return database_.Number("SELECT week FROM state");
}

void Leaderboards::KeepUp() {
    const std::int64_t week = WeekOf(clock_.Now());
    // A clock that steps back gives an earlier week and closes nothing, so no week is closed
    // twice.
    if (week <= OpenWeek()) return;
    // The prizes, the moves, the cleared standings and the new week number are kept together or
    // not at all. Otherwise a failure halfway would leave some leagues closed under a week that
    // still counts as open. After a long pause there is one closing: from open week 10 to week 13,
    // the standings are settled once and the week becomes 13.
    database_.Atomically([&] {
        for (std::size_t league = 0; league < kLeagues.size(); ++league) CloseLeague(league);
        database_.Run("UPDATE state SET week = ?", week);
    });
}

std::vector<Rival> Leaderboards::RivalsOn(const std::string& board, const Account& viewer) {
    if (!rivals_) return {};
    const UtcTime now = clock_.Now();
    const std::string league(kLeagues.at(viewer.league).id);
    const std::string world(kWorldBoardId);
    // World score less this week's gains is what the viewer held as the week began: 1200 less 150
    // gives 1050. Lost trophies lower the world score but not the gains, so the difference can
    // fall below zero and is floored.
    const Viewer seen{.number = viewer.number,
                      .league = viewer.league,
                      .held = std::max<std::int64_t>(0, ScoreOf(world, viewer) - ScoreOf(league, viewer))};
    return BesidePlayers(board == world ? rivals_->World(seen, now)
                                        : rivals_->League(LeagueOf(board), OpenWeek(), seen, now));
}

// A player who took a rival's name before rivals' names were taken is the one who keeps it.
std::vector<Rival> Leaderboards::BesidePlayers(std::vector<Rival> rivals) {
    std::erase_if(rivals,
                  [this](const Rival& rival) { return accounts_.FindByName(rival.name).has_value(); });
    return rivals;
}

std::vector<Leaderboards::Place> Leaderboards::Ranked(const std::string& board, int count,
                                                      const std::vector<Rival>& rivals) {
    std::vector<Place> places;
    // Taking `count` players is enough, since rivals can push a player down but never up.
    for (const Standing& standing : Best(database_, board, count))
        places.push_back({standing.score, standing.reached, standing.account});
    for (const Rival& rival : rivals) places.push_back({rival.score, rival.reached, 0, &rival});
    // Players were added before rivals, and the sort is stable, so a player stays ahead of a rival
    // with the same score and moment.
    std::ranges::stable_sort(places, [](const Place& a, const Place& b) {
        return IsAhead(a.score, a.reached, b.score, b.reached);
    });
    if (count >= 0 && std::ssize(places) > count) places.resize(static_cast<std::size_t>(count));
    return places;
}

void Leaderboards::CloseLeague(std::size_t league) {
    const auto& [id, prizes] = kLeagues[league];
    const std::string board(id);
    const std::int64_t week = OpenWeek();
    // Only the gains rank a week, and they are the same whoever looks.
    const std::vector<Rival> rivals =
        rivals_
            ? BesidePlayers(rivals_->League(league, week, Viewer{}, UtcTime(EndOfWeek(week)) - TimeSpan(1)))
            : std::vector<Rival>{};
    // The whole board is needed, because the number demoted depends on its length, rivals
    // included.
    const std::vector<Place> standings = Ranked(board, kEveryone, rivals);
    // The division rounds down. With one in five demoted, 12 standings give 12 - 2 = 10, so places
    // 10 and 11, counted from 0, are in the demoted range; with four standings nobody is.
    const std::size_t firstDemoted = standings.size() - standings.size() / kOneInThisManyIsDemoted;
    const auto move = [&](const Place& standing, int step) {
        const int target =
            std::clamp(static_cast<int>(league) + step, 0, static_cast<int>(kLeagues.size()) - 1);
        database_.Run("UPDATE accounts SET league = ? WHERE number = ?", target, standing.account);
    };

    for (std::size_t place = 0; place < standings.size(); ++place) {
        const Place& standing = standings[place];
        // The rival still uses up its place: the prize for that place goes to nobody and the next
        // player does not inherit it.
        if (standing.rival) continue;
        // Prizes are looked at first, so in a short league a winner moves up even from the demoted
        // range. A player in a prize place without any gain falls through to the demotion check.
        // In the top league the clamp in `move` keeps winners where they are.
        if (place < prizes.size() && standing.score > 0) {
            // Unclaimed coins add up over the weeks: 50 still owed and a prize of 100 make 150.
            database_.Run(
                "INSERT INTO prizes VALUES(?, ?) ON CONFLICT DO UPDATE SET coins = coins + excluded.coins",
                standing.account, prizes[place]);
            move(standing, +1);
        } else if (place >= firstDemoted && league > 0) {
            move(standing, -1);
        }
    }
    // The next week's gains start from nothing. A player has no row in the new league until the
    // next trophy report.
    database_.Run("DELETE FROM standings WHERE board = ?", board);
}

void Leaderboards::RecordTrophies(const Account& account, int trophies) {
    if (trophies < 0) return;
    SetScore(std::string(kWorldBoardId), account, trophies);

    // What an account brings along on its first report was not gained this week.
    const int before = account.metadata.economy.trophy;
    // Going from 300 to 330 gains 30, and a drop gains 0 without taking back earlier gains. A
    // negative `before` means that no count was on record.
    const int gain = before < 0 ? 0 : std::max(0, trophies - before);
    const std::string league(kLeagues.at(account.league).id);
    // A gain of 0 still puts the account on its league's board, where it counts towards the
    // board's length and can be demoted.
    SetScore(league, account, std::min<std::int64_t>(ScoreOf(league, account) + gain, kMaxTrophies));
}

// The WHERE leaves a row alone when the score is unchanged, so reporting the same total again does
// not cost a player the earlier moment that wins ties. Any change, up or down, sets a new moment.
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
    // Two players with higher scores and one who reached the same score sooner give 1 + 2 + 1 = 4.
    // An account without a row yields no result row, which Number turns into 0. Rivals are not
    // counted here; List adds them.
    return database_.Number(
        "SELECT 1 + (SELECT count(*) FROM standings WHERE board = own.board AND score > own.score)"
        "         + (SELECT count(*) FROM standings WHERE board = own.board AND score = own.score"
        "            AND (reached, account) < (own.reached, own.account)) "
        "FROM standings AS own WHERE board = ? AND account = ?",
        board, account.number);
}

// Also 0 when there is no row, so List asks only after RankOf has found one.
std::int64_t Leaderboards::ReachedOf(const std::string& board, const Account& account) {
    return database_.Number("SELECT reached FROM standings WHERE board = ? AND account = ?", board,
                            account.number);
}

LeaderboardRecord Leaderboards::RecordOf(const std::string& board, const Account& account,
                                         std::int64_t rank) {
    // Counts that are still negative are shown as 0. This record travels as JSON text inside the
    // outer one.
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
            .expiryTime = ExpiryOf(board, OpenWeek())};
}

// A rival whose arena is not known stands where the viewer stands on the ladder.
LeaderboardRecord Leaderboards::RecordOf(const std::string& board, const Rival& rival, std::int64_t rank,
                                         const Account& viewer) {
    const LeaderBoardMetaData shown{
        .dp = rival.name,
        .arena = rival.arena >= 0 ? rival.arena : std::max(0, viewer.metadata.progress.arena),
        .country = rival.country,
        .trophy = std::to_string(rival.trophies)};
    return {.leaderboardId = board,
            .ownerId = Rivals::IdOf(rival.name),
            .username = rival.name,
            .score = std::to_string(rival.score),
            .rank = std::to_string(rank),
            .metadata = DumpJson(shown),
            .expiryTime = ExpiryOf(board, OpenWeek())};
}

LeaderboardPage Leaderboards::List(const LeaderboardRequest& request, const Account& viewer) {
    constexpr int kMaxRecords = 100;
    constexpr std::size_t kMaxOwners = 4;
    const std::string& board = request.leaderboardId;
    Require(IsBoard(board), HttpStatus::kNotFound, "There is no such leaderboard");
    Require(request.ownerIds.size() <= kMaxOwners, HttpStatus::kBadRequest, "Too many owners were asked for");

    // Kept in a local for the whole call: the places point into it, and the owners' ranks below
    // are counted against the same rivals.
    const std::vector<Rival> rivals = RivalsOn(board, viewer);
    LeaderboardPage page;
    for (const Place& place : Ranked(board, std::clamp(request.limit, 0, kMaxRecords), rivals)) {
        const std::int64_t rank = std::ssize(page.records) + 1;
        page.records.push_back(place.rival ? RecordOf(board, *place.rival, rank, viewer)
                                           : RecordOf(board, accounts_.Get(place.account), rank));
    }
    for (const std::string& id : request.ownerIds) {
        const std::optional<Account> owner = accounts_.FindById(id);
        std::int64_t rank = owner ? RankOf(board, *owner) : 0;
        // Skips ids that belong to nobody and owners who are not on this board, so the answer may
        // hold fewer owners than were asked for.
        if (rank <= 0) continue;
        const std::int64_t score = ScoreOf(board, *owner);
        const std::int64_t reached = ReachedOf(board, *owner);
        // RankOf knows players alone. A player ranked 4 among them with two rivals ahead is shown
        // as 6; a rival tied in score and moment does not count, which agrees with the order in
        // Ranked.
        rank += std::ranges::count_if(
            rivals, [&](const Rival& rival) { return IsAhead(rival.score, rival.reached, score, reached); });
        page.ownerRecords.push_back(RecordOf(board, *owner, rank));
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
        // A repeated name answers from the stored claim and leaves newer prizes untouched. An
        // empty name never matches, so such a claim cannot be repeated.
        if (!once.empty() && last.executeStep()) {
            coins = last.getColumn(0).getInt64();
            return;
        }
        // Reading, deleting and noting the claim share one savepoint, so a failure between them
        // cannot lose the coins.
        coins = database_.Number("SELECT coins FROM prizes WHERE account = ?", account.number);
        database_.Run("DELETE FROM prizes WHERE account = ?", account.number);
        if (once.empty()) return;
        // The account is the table's key, so a new claim replaces the previous one and just the
        // latest can be repeated. A claim of 0 coins is noted too.
        database_.Run("REPLACE INTO claims VALUES(?, ?, ?)", account.number, once, coins);
    });
    return static_cast<int>(std::min<std::int64_t>(coins, INT32_MAX));
}

}  // namespace torvik::backend
