/*
 * Copies the scoreboard's totals and correct counts into the shared statistics and the match-wide
 * state, then refreshes the stored record of the battle under way. It reads whatever the
 * scoreboard holds, so a puzzle has to be recorded there first.
 */
#include "match/battle/BattleTally.h"

#include "core/MatchWideState.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/results/UnfinishedBattle.h"

namespace torvik {

void BattleTally::Publish(const OppDetails& opponent) const {
    stats_->PlayerScore = scoreboard_.intCurrentPlayerMatchScore();
    stats_->OpponentScore = scoreboard_.intCurrentOpponentMatchScore();
    const BattleReport report = scoreboard_.battleReport();
    OndrixUtils::Match().playerCorrectCount = report.PlayerCorrectCount;
    OndrixUtils::Match().opponentCorrectCount = report.OpponentCorrectCount;

    // What the history will hold of this battle should it never reach its end.
    std::optional<UnfinishedBattle> battle = BattleUnderWay::Read();
    // With no stored record, or one for another battle number, nothing is written, though the
    // scores above are already published.
    if (!battle || battle->battleNumber != CurrentBattleNumber()) return;
    battle->opp = opponent;
    battle->matchId = MatchId();
    battle->stats = *stats_;
    BattleUnderWay::Write(*battle);
}

}  // namespace torvik
