// The world board, by trophies held, and the weekly leagues, by trophies gained that week. Of two equal
// scores the one reached first ranks higher. When a week ends, the prize winners of each league move up and
// its last fifth moves down; a prize needs at least one trophy gained. Rivals, when given, rank among the
// players as players would, and take no prize.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/accounts/Rivals.h"
#include "backend/protocol/Api.h"
#include "platform/services/GameServerTypes.h"

namespace torvik::backend {

struct Account;
class Accounts;
class Database;

class Leaderboards {
public:
    Leaderboards(Database& database, Accounts& accounts, const Clock& clock,
                 std::optional<Rivals> rivals = std::nullopt)
        : database_(database), accounts_(accounts), clock_(clock), rivals_(std::move(rivals)) {}

    // Closes the week if it is over. To be called before anything reads a league.
    void KeepUp();

    // `account` is as it was before it held `trophies`.
    void RecordTrophies(const Account& account, int trophies);
    // The viewer's standing decides the world board's rivals.
    LeaderboardPage List(const LeaderboardRequest& request, const Account& viewer);
    // The coins owed, which are then owed no more. A claim that repeats the last one's `once` gets its answer
    // again and takes nothing, so that a player whose answer was lost in a kill can ask again.
    int ClaimPrizes(const Account& account, const std::string& once = {});

private:
    struct Place;

    std::int64_t OpenWeek();
    std::vector<Rival> RivalsOn(const std::string& board, const Account& viewer);
    std::vector<Rival> BesidePlayers(std::vector<Rival> rivals);
    std::vector<Place> Ranked(const std::string& board, int count, const std::vector<Rival>& rivals);
    void CloseLeague(std::size_t league);
    void SetScore(const std::string& board, const Account& account, std::int64_t score);
    // 0 for an account that is not on the board.
    std::int64_t RankOf(const std::string& board, const Account& account);
    std::int64_t ScoreOf(const std::string& board, const Account& account);
    std::int64_t ReachedOf(const std::string& board, const Account& account);
    LeaderboardRecord RecordOf(const std::string& board, const Account& account, std::int64_t rank);
    LeaderboardRecord RecordOf(const std::string& board, const Rival& rival, std::int64_t rank,
                               const Account& viewer);

    Database& database_;
    Accounts& accounts_;
    const Clock& clock_;
    std::optional<Rivals> rivals_;
};

}  // namespace torvik::backend
