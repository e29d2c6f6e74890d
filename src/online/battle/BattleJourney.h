// A battle that the server has put together, as online play checks it and hands it to the journey. The
// journey sits above online play, so online play reaches it through BattleJourney.
#pragma once

#include "backend/protocol/BattleConfig.h"
#include "core/StartUpJourney.h"

namespace torvik {

// Each list has an entry for every puzzle.
template <class... Lists>
bool CoverAllPuzzles(const BattleConfig& config, const Lists&... lists) {
    return ((lists.size() >= config.puzzles.size()) && ...);
}

inline bool HasBotChances(const BattleConfig& config) {
    return CoverAllPuzzles(config, config.botCorrectAnsProb, config.botUsingHintProb,
                           config.botUsingRetryProb);
}

// The match plays journey nodes, so the journey turns the battle into them. Its manager is this, and
// registers itself with DI as such.
class BattleJourney : public StartUpJourney {
public:
    // It has puzzles that the board can start, and a score and a time limit for each.
    virtual bool IsPlayable(const BattleConfig& config) const = 0;
    // The nodes of a game-server battle become this battle's.
    virtual void FillJourneyNodesForNakamaGames(const BattleConfig& config) = 0;
};

}  // namespace torvik
