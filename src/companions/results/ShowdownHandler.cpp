/*
 * Adds up both players' puzzles from the referee's end message, and fills the three texts before
 * the summary is shown. isP1 decides which side of the message counts as self.
 */
#include "companions/results/ShowdownHandler.h"

#include <fmt/format.h>

#include "backend/protocol/BattleMessages.h"
#include "engine/draw/Label.h"

namespace torvik {

PlayerBattleData PlayerBattleData::Sum(const std::vector<PlayerPuzzlesInfo>& puzzles) {
    // An empty list leaves all sums at zero, so two sides without puzzles come out as a draw.
    PlayerBattleData sum;
    for (const PlayerPuzzlesInfo& puzzle : puzzles) {
        // The three predicates add 1 or 0, which makes these sums counts of puzzles.
        sum.correct += puzzle.IsCorrect();
        sum.incorrect += puzzle.IsIncorrect();
        sum.timeout += puzzle.IsTimeout();
        sum.hintUsed += puzzle.hintUsedCount;
        sum.retryUsed += puzzle.retryUsedCount;
        sum.score += puzzle.score;
    }
    return sum;
}

std::string PlayerBattleData::getStr() const {
    return fmt::format(
        "Correct: \t {}\nIncorrect: \t {}\nTimeout: \t {}\nHint Used: \t {}\nRetry Used: \t {}\nScore: \t {}",
        correct, incorrect, timeout, hintUsed, retryUsed, score);
}

void ShowdownHandler::ProcessEnd(const BattleEnd& msg, bool isP1) {
    const PlayerBattleData self = PlayerBattleData::Sum(msg.getSelfPast(isP1));
    const PlayerBattleData opp = PlayerBattleData::Sum(msg.getOppPast(isP1));
    // Only the summed scores decide: 30 against 20 reads as a win whatever endReason says.
    const char* verdict = self.score > opp.score    ? "\nYou Win"
                          : self.score == opp.score ? "\nDraw"
                                                    : "\nYou Lose";
    view_.matchResultText->SetText(msg.endReason + verdict);
    view_.endTextSelf->SetText("SELF ::\n" + self.getStr());
    view_.endTextOpp->SetText("OPP ::\n" + opp.getStr());
    GetNode().SetActive(true);
}

}  // namespace torvik
