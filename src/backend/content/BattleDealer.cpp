/*
 * Fills each battle slot by slot with the bank puzzle of the lowest cost, made up of the distance
 * from the wished rating, a penalty for another mode, how lately the players met it, and some
 * luck. The bank is loaded at the first deal, and both weariness and positions_ refer to places in
 * it. What was dealt is stored for each player in the database, where the next deal reads it back.
 * Battles against a bot also get the chances by which the bot plays.
 */
#include "backend/content/BattleDealer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "backend/Chance.h"
#include "backend/accounts/Database.h"
#include "backend/content/ContentFolder.h"
#include "support/Json.h"

namespace torvik::backend {
namespace {

constexpr std::string_view kMateIn1 = "MateIn1";

// A live battle ignores the mode and takes mates in one throughout; the offset and multiplier
// count in both kinds.
struct Slot {
    std::string_view botBattleMode;
    int ratingOffset;
    float multiplier;
};

// The last puzzles count for more, so that a player who trails can still win.
constexpr std::array<Slot, 5> kSlots{{
    {kMateIn1, -80, 1},
    {"CoinPickup", -40, 1},
    {kMateIn1, 0, 1},
    {"MateIn2", 40, 1.5F},
    {"MateIn3", 80, 2},
}};
constexpr int kBaseScore = 100;
constexpr int kTimeBonus = 25;
constexpr int kLowestRating = 600;
constexpr int kHighestRating = 2400;
constexpr std::ptrdiff_t kPuzzlesRemembered = 100;

// The puzzle with the lowest cost is picked. Costs are in rating points: a puzzle of another mode is as bad
// as one that many points off.
constexpr unsigned kLuck = 150;
constexpr int kCostOfOtherMode = 350;
// These two steps keep their order by size. Without them a cost is at most 1880 for the rating,
// 350 for the mode and 149 for luck, 2379 in all, so a puzzle met lately loses to any eligible new
// one. Weariness from a full history ends at 5000 + 100 * 150 = 20000, still far below the cost of
// a repeat within the battle.
constexpr int kCostOfRecent = 5'000;
constexpr int kCostOfRepeat = 100'000;

float TimeLimitOf(const PuzzleConfig& puzzle) {
    if (puzzle.strMode == kMateIn1) return 20;
    if (puzzle.strMode == "MateIn2") return 40;
    if (puzzle.strMode == "MateIn3") return 60;
    return 30;
}

// Adds one entry to each list per puzzle, in the order of the puzzles. A rating of 1500 gives a
// strength of 900 / 1800 = 0.5, so the bot solves a mate in one with a chance of 0.725 and other
// modes with 0.625. Ratings outside the bounds are clamped, which keeps the strength between 0 and
// 1.
void AddBotChances(BattleConfig& battle, int rating) {
    const float strength =
        static_cast<float>(std::clamp(rating, kLowestRating, kHighestRating) - kLowestRating) /
        (kHighestRating - kLowestRating);
    for (const PuzzleConfig& puzzle : battle.puzzles) {
        const float handicap = puzzle.strMode == kMateIn1 ? 0 : 0.1F;
        battle.botCorrectAnsProb.push_back(std::lerp(0.55F, 0.9F, strength) - handicap);
        battle.botUsingHintProb.push_back(std::lerp(0.1F, 0.2F, strength));
        battle.botUsingRetryProb.push_back(std::lerp(0.2F, 0.6F, strength));
    }
}

}  // namespace

BattleDealer::BattleDealer(const ContentFolder& content, Database& database, Chance& chance)
    : content_(content), database_(database), chance_(chance), dice_(chance.Number()) {}

BattleConfig BattleDealer::DealAgainstBot(const std::string& userId, int rating) {
    BattleConfig battle = Deal({userId}, rating, false);
    AddBotChances(battle, rating);
    return battle;
}

BattleConfig BattleDealer::DealLive(const std::vector<std::string>& userIds, int rating) {
    return Deal(userIds, rating, true);
}

void BattleDealer::ReadAhead() {
    reading_ = std::async(std::launch::async, &ContentFolder::Puzzles, &content_);
}

void BattleDealer::LoadBank() {
    // get() waits for a reading still under way, rethrows its failure and uses up the future.
    // After a failure the bank is still empty, so the next deal reads the folder directly.
    for (PuzzleConfig& puzzle : reading_.valid() ? reading_.get() : content_.Puzzles()) {
        int rating = kLowestRating;
        // from_chars leaves the rating alone when the text does not start with a number, so such a
        // puzzle counts as one of the lowest rating.
        std::from_chars(puzzle.elo.data(), puzzle.elo.data() + puzzle.elo.size(), rating);
        bank_.push_back({std::move(puzzle), std::clamp(rating, kLowestRating, kHighestRating)});
    }
    for (std::size_t i = 0; i < bank_.size(); ++i) positions_[bank_[i].puzzle.puzzleId] = i;
}

BattleConfig BattleDealer::Deal(const std::vector<std::string>& userIds, int rating, bool isLive) {
    if (bank_.empty()) LoadBank();
    std::vector<int> weariness = WearinessOf(userIds);
    const int centre = std::clamp(rating, kLowestRating, kHighestRating);

    BattleConfig battle{.battleId = chance_.Hex(8)};
    for (const Slot& slot : kSlots) {
        const std::size_t pick =
            Pick({isLive ? kMateIn1 : slot.botBattleMode, centre + slot.ratingOffset, isLive}, weariness);
        // Makes this puzzle the last choice for the remaining slots.
        weariness[pick] += kCostOfRepeat;
        battle.puzzles.push_back(bank_[pick].puzzle);
        battle.timeLimits.push_back(TimeLimitOf(bank_[pick].puzzle));
        battle.multipliers.push_back(slot.multiplier);
        battle.baseScore.push_back(kBaseScore);
        battle.timeBonusScore.push_back(kTimeBonus);
    }
    // Stored only after all the picks, so a Pick that throws leaves the histories as they were.
    database_.Atomically([&] {
        for (const std::string& userId : userIds) Remember(userId, battle);
    });
    return battle;
}

// Looks through the whole bank; on equal cost the earlier entry stays. Luck adds 0 to 149, so a
// puzzle 100 points off can beat an exact match. It throws when the bank is empty, or when the
// wish insists on a mode that no entry has.
std::size_t BattleDealer::Pick(const Wish& wish, const std::vector<int>& weariness) {
    std::optional<std::size_t> best;
    int lowestCost = 0;
    for (std::size_t i = 0; i < bank_.size(); ++i) {
        const bool isOtherMode = bank_[i].puzzle.strMode != wish.mode;
        if (isOtherMode && wish.insistsOnMode) continue;
        const int cost = std::abs(bank_[i].rating - wish.rating) + (isOtherMode ? kCostOfOtherMode : 0) +
                         weariness[i] + static_cast<int>(dice_() % kLuck);
        if (best && cost >= lowestCost) continue;
        best = i;
        lowestCost = cost;
    }
    if (!best) throw std::runtime_error("The puzzle bank has no puzzle for this battle");
    return *best;
}

// Where a small bank leaves no choice, the puzzles met longest ago come back first.
std::vector<int> BattleDealer::WearinessOf(const std::vector<std::string>& userIds) {
    std::vector<int> weariness(bank_.size());
    for (const std::string& userId : userIds) {
        int cost = kCostOfRecent;
        // The cost climbs from the oldest id to the newest: 5150, 5300 and so on. A step is more
        // than luck can add, so between puzzles of equal rating and mode the older one wins. Among
        // several players the highest cost counts.
        for (const std::string& id : RecentPuzzles(userId)) {
            cost += static_cast<int>(kLuck);
            if (const auto found = positions_.find(id); found != positions_.end()) {
                weariness[found->second] = std::max(weariness[found->second], cost);
            }
        }
    }
    return weariness;
}

// The oldest first.
std::vector<std::string> BattleDealer::RecentPuzzles(const std::string& userId) {
    SQLite::Statement row =
        database_.Query("SELECT puzzle_ids FROM recent_puzzles WHERE user_id = ?", userId);
    if (!row.executeStep()) return {};
    return ParseJson(row.getColumn(0).getString()).get<std::vector<std::string>>();
}

void BattleDealer::Remember(const std::string& userId, const BattleConfig& battle) {
    std::vector<std::string> ids = RecentPuzzles(userId);
    for (const PuzzleConfig& puzzle : battle.puzzles) ids.push_back(puzzle.puzzleId);
    // Trims from the front: 98 stored ids and 5 new ones make 103, so the 3 oldest go.
    if (std::ssize(ids) > kPuzzlesRemembered) ids.erase(ids.begin(), ids.end() - kPuzzlesRemembered);
    database_.Run("REPLACE INTO recent_puzzles VALUES(?, ?)", userId, DumpJson(ids));
}

}  // namespace torvik::backend
