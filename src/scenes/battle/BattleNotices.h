// What comes and goes over the battle's board: the puzzle's banner, the count-in, the large marks, the waits
// and the verdict.
#pragma once

#include <array>
#include <string>

#include "match/battle/BattleView.h"
#include "match/timers/PuzzleRocketTimer.h"
#include "match/widgets/NextPuzzleIndicator.h"
#include "match/widgets/StarOverlayUIManager.h"

namespace torvik::scenes {

// The multiplier's badge is the node "multiplier", with an AnimationHelper that hears its entrance end.
NextPuzzleIndicator& AddPuzzleBanner(Node& board);
// It lies under the board, where it hides no piece from a player who is already thinking.
PuzzleRocketTimer& AddCountIn(Node& footer);
// In the order of FeedbackTypes.
std::array<Ref<Node>, 3> AddLargeMarks(Node& board);
// An hourglass and a few words. It is hidden at first, and slow to appear, so that a short wait shows
// nothing.
Node& AddWaitingNotice(Node& board, std::string text);
// Fills the view's part for the end of the battle.
void AddVerdict(Node& board, BattleView& view);

}  // namespace torvik::scenes
