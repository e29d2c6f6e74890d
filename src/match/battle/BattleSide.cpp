/*
 * Chooses who plays opposite the player, by asking the PvP manager once, and gives that side only
 * the parts of the battle's view that it needs. It also supplies end-of-puzzle steps that complete
 * immediately, for a side with nothing to do there.
 */
#include "match/battle/BattleSide.h"

#include "core/DI.h"
#include "match/battle/BattleView.h"
#include "match/battle/BotSide.h"
#include "match/battle/LiveSide.h"
#include "online/battle/PVPGameManager.h"

namespace torvik {

std::unique_ptr<BattleSide> BattleSide::ForThisBattle(BattleFlow& match, BattleTally& tally,
                                                      const BattleView& view) {
    if (DI::di().pvpGameManager->isPvP()) {
        // The caller owns the returned side. The named fields here must follow the order in which
        // View declares them, or the code will not compile.
        return std::make_unique<LiveSide>(match, tally,
                                          LiveSide::View{.opponentSide = view.opponentSide,
                                                         .oppOnlineStatus = view.oppOnlineStatus,
                                                         .goGameConnectingUI = view.goGameConnectingUI,
                                                         .goStarOverlay = view.goStarOverlay,
                                                         .header = view.header,
                                                         .drag = view.drag,
                                                         .playerScore = view.player.score,
                                                         .opponentScore = view.opponent.score});
    }
    // Unlike the live side, this one gets the delay timer and the loading screen, but no star
    // overlay, header, drag or scores.
    return std::make_unique<BotSide>(match, tally,
                                     BotSide::View{.opponentSide = view.opponentSide,
                                                   .puzzleDelayTimer = view.puzzleDelayTimer,
                                                   .goLoadingScreen = view.goLoadingScreen,
                                                   .goGameConnectingUI = view.goGameConnectingUI,
                                                   .oppOnlineStatus = view.oppOnlineStatus});
}

// The referee has ended the puzzle for both sides, and scored it, before the match goes through these.
Task<> BattleSide::LingerOnTheAnswer() {
    // The co_return makes this a coroutine, so a caller can await it like a step that takes time.
    co_return;
}

Task<> BattleSide::WaitForTheOpponent() {
    co_return;
}

Task<> BattleSide::ScoreThePuzzle() {
    co_return;
}

}  // namespace torvik
