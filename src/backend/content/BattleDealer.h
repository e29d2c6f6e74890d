// Deals battles from the puzzle bank: five puzzles that grow harder around a rating, avoiding those that the
// players have met lately.
#pragma once

#include <future>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "backend/protocol/BattleConfig.h"

namespace torvik::backend {

class Chance;
class ContentFolder;
class Database;

class BattleDealer {
public:
    BattleDealer(const ContentFolder& content, Database& database, Chance& chance);

    // Starts reading the bank on another thread. Otherwise it is read for the first battle.
    void ReadAhead();

    // Puzzles of every mode, as far as the bank has them near the rating.
    BattleConfig DealAgainstBot(const std::string& userId, int rating);
    // Mates in one only: in a live battle the game reports every move that does not win as wrong.
    BattleConfig DealLive(const std::vector<std::string>& userIds, int rating);

private:
    struct Entry {
        PuzzleConfig puzzle;
        int rating = 0;
    };

    struct Wish {
        std::string_view mode;
        int rating = 0;
        bool insistsOnMode = false;
    };

    void LoadBank();
    BattleConfig Deal(const std::vector<std::string>& userIds, int rating, bool isLive);
    // `weariness` holds, for each entry of the bank, what speaks against showing it again.
    std::size_t Pick(const Wish& wish, const std::vector<int>& weariness);
    std::vector<int> WearinessOf(const std::vector<std::string>& userIds);
    std::vector<std::string> RecentPuzzles(const std::string& userId);
    void Remember(const std::string& userId, const BattleConfig& battle);

    const ContentFolder& content_;
    Database& database_;
    Chance& chance_;
    std::minstd_rand dice_;
    std::future<std::vector<PuzzleConfig>> reading_;
    std::vector<Entry> bank_;
    std::map<std::string, std::size_t> positions_;
};

}  // namespace torvik::backend
