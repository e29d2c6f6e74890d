// The world board and the weekly leagues, as both the server and the game know them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "support/JsonFwd.h"

namespace torvik {

inline constexpr std::string_view kWorldBoardId = "world";

struct League {
    std::string_view id;
    std::array<int, 4> prizes;  // coins for the first four places
};

// From the lowest up.
inline constexpr std::array<League, 5> kLeagues{{
    {"Bronze", {2000, 1000, 500, 200}},
    {"Silver", {15000, 8000, 4500, 2000}},
    {"Gold", {30000, 16000, 8500, 3600}},
    {"Platinum", {50000, 27000, 14000, 6000}},
    {"Diamond", {100000, 60000, 32000, 14000}},
}};

// At the end of a week the prize winners move up a league, and the last fifth moves down.
inline constexpr std::size_t kOneInThisManyIsDemoted = 5;

// What the server keeps with each record of a board.
struct LeaderBoardMetaData {
    std::string dp;
    std::string elo;
    int arena = 0;
    std::string country;
    std::string trophy;
};
TORVIK_JSON_RECORD(LeaderBoardMetaData);

}  // namespace torvik
