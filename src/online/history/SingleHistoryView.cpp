/*
 * Fills a history row from a battle record and keeps it current. SetData copies the record, draws
 * both profiles, the outcome and the score, then listens for SOLUTION_SHOWN. When that event names
 * the row's battle, the score takes the place of the review button.
 */
#include "online/history/SingleHistoryView.h"

#include <fmt/format.h>

#include "core/EventsModel.h"

namespace torvik::History::View {

void WinIndicator::SetWinIndicator(MatchStatsData::Outcome outcome) {
    using enum MatchStatsData::Outcome;
    // A row filled again must not keep the last one's mark.
    winIndicatorImage_->SetSprite(outcome == PLAYER_WON    ? sprites_.winSprite
                                  : outcome == PLAYER_LOST ? sprites_.lossSprite
                                  : outcome == DRAW        ? sprites_.drawSprite
                                  : outcome == DNF         ? sprites_.unfinishedSprite
                                                           : Sprite());
}

void SingleHistoryView::SetData(const BattleHistory& record) {
    data_ = record;
    view_.oppProfile->SetProfileImage(record.opp.dp, record.opp.isBot());
    view_.playerProfile->SetForSelf();
    view_.opponentNameText->SetText(record.opp.username);
    view_.battleWinLossIndicatorImage->SetWinIndicator(record.stats.MatchOutcome);
    // Correct answers over puzzles, such as "3/5". The text is set even while hidden, so it is
    // ready when the review has been opened.
    view_.battleWinCountText->SetText(
        fmt::format("{}/{}", record.stats.TotalCorrect(), record.stats.TotalPuzzles()));
    ShowSolutionIndicator(!record.isSolutionShown);
    // A row can be filled more than once, hence Resubscribe and not a further subscription each
    // time.
    EventsModel::SOLUTION_SHOWN.Resubscribe(this, &SingleHistoryView::OnSolutionViewed);
}

void SingleHistoryView::ShowSolutionIndicator(bool show) const {
    // Button and score are switched together, so exactly one of them is active.
    view_.showSolutionButton->SetActive(show);
    view_.battleWinCountText->GetNode().SetActive(!show);
}

// The event carries only a battle number, so each row compares it with its own.
void SingleHistoryView::OnSolutionViewed(int battleNumber) const {
    if (battleNumber == data_.battleNumber) ShowSolutionIndicator(false);
}

}  // namespace torvik::History::View
