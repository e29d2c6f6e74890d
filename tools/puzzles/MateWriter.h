// Turns a mate into the three lists that the game plays from. The solution comes first in the legal list.
#pragma once

#include <optional>

#include "backend/protocol/BattleConfig.h"
#include "tools/puzzles/MateLine.h"

namespace torvik::puzzles {

// Nothing when no choice of replies passes the audit.
std::optional<PuzzleConfig> WriteMate(const MateLine& line);

}  // namespace torvik::puzzles
