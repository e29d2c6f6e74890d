/*
 * Names the six counters of a BattleReport that make up its JSON form.
 */
#include "core/results/BattleReport.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(BattleReport, PlayerCorrectCount, OpponentCorrectCount, PlayerIncorrectCount,
                   OpponentIncorrectCount, PlayerTimeBonus, OpponentTimeBonus);

}  // namespace torvik
