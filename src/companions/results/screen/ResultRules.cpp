/*
 * Stateless helpers that derive the result screen's rating line, score steps and ad ids from their
 * arguments alone.
 */
#include "companions/results/screen/ResultRules.h"

#include <fmt/format.h>

namespace torvik::ResultRules {

std::string RatingLine(int oldElo, int newElo, std::string_view upgradeColor,
                       std::string_view downgradeColor) {
    std::string line = fmt::format("ELO  {} ", oldElo);
    if (newElo > oldElo) line += fmt::format(" <color=#{0}>(+{1})</color>", upgradeColor, newElo - oldElo);
    // The negative difference brings its own minus: 1200 to 1188 gives (-12). An unchanged rating
    // gets no bracket.
    if (newElo < oldElo) line += fmt::format(" <color=#{0}>({1})</color>", downgradeColor, newElo - oldElo);
    return line;
}

float NextShownScore(float shown, int target) {
    const float remaining = static_cast<float>(target) - shown;
    // From 0 to 100 it shows 10, 19, 27.1 and so on. Tenths alone would never arrive, hence the
    // jump at 5 or less.
    return remaining > 5 ? shown + remaining / 10 : static_cast<float>(target);
}

std::string AdIdFor(MatchStatsData::Outcome outcome) {
    if (outcome == MatchStatsData::Outcome::PLAYER_WON) return "match_end_win";
    return outcome == MatchStatsData::Outcome::DRAW ? "match_end_draw" : "match_end_loss";
}

}  // namespace torvik::ResultRules
