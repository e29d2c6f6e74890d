// How many puzzles of a battle each side solved, missed (wrongly or on time) and solved the faster.
#pragma once

#include "support/JsonFwd.h"

namespace torvik {

struct BattleReport {
    int PlayerCorrectCount = 0;
    int OpponentCorrectCount = 0;
    int PlayerIncorrectCount = 0;
    int OpponentIncorrectCount = 0;
    int PlayerTimeBonus = 0;
    int OpponentTimeBonus = 0;

    bool operator==(const BattleReport&) const = default;
};
TORVIK_JSON_RECORD(BattleReport);

}  // namespace torvik
