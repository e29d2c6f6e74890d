// A live battle given up before its end, when its server went silent or out of reach: what it leaves in the
// history and the wallet, and what the player is told.
#include <fmt/format.h>

#include <algorithm>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/ExtraUtils.h"
#include "core/popups/PopupModels.h"
#include "core/results/UnfinishedBattle.h"
#include "core/saving/ProgressSaver.h"
#include "economy/EconomyManager.h"
#include "economy/wallet/MatchResultData.h"
#include "match/battle/BattleFlow.h"
#include "match/battle/BattleTally.h"
#include "match/battle/LiveSide.h"
#include "match/journey/JourneyProgress.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/history/BattlesHistoryManager.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik {
namespace {

// The offline popup that ended the battle gave way to the notice, and is still due.
void AfterTheNotice() {
    if (const auto watchdog = DI::di().extraUtils; watchdog && !ExtraUtils::isConnected())
        watchdog->ShowNoNetworkPopup();
}

std::string UnfinishedBattleNotice(bool hasBegun, int fee) {
    std::string notice = hasBegun
                             ? "The game lost touch with the battle's server, so this battle could not be "
                               "finished. It is in your history as not finished."
                             : "The game lost touch with the battle's server before the first puzzle, so "
                               "this battle could not begin.";
    if (fee > 0) {
        notice += hasBegun ? fmt::format("\nIts entry fee of {} coins is not given back.", fee)
                           : fmt::format("\nYour entry fee of {} coins is back in your wallet.", fee);
    }
    return notice;
}

// A Try Again while the battle was being given up left the player waiting for the network in front of it.
void Tell(std::string header, std::string message) {
    if (const auto watchdog = DI::di().extraUtils) watchdog->RemoveLoadingPanel();
    EventsModel::ShowPopup.Raise(PopupType::BATTLE_UNFINISHED, PopupModels::MessagePopupOneButtonModel{
                                                                   std::move(header), std::move(message),
                                                                   Action::Unowned(AfterTheNotice), "OK"});
}

}  // namespace

void LiveSide::OnBattleAbandoned() {
    if (match_.torvikMatchEndState() != TorvikMatchEndState::NotEnded) return;
    match_.Abandon();
    if (match_.totalPuzzlesCount() == 0) {
        // Nothing was played, so it costs nothing, as with a search that finds no battle: the fee was taken
        // only because the battle was about to begin.
        const int refund = DI::di().economyManager->CheckRefund();
        BattleUnderWay::Forget();
        return Tell("Battle Not Started", UnfinishedBattleNotice(false, refund));
    }
    // The fee stays spent, as the stake of a battle that was played: the referee may yet decide it for the
    // opponent, and giving it back would pay for leaving a battle that was going badly.
    const int fee = DI::di().progressSaver->lastBattleFee();
    RecordUnfinishedBattle();
    Tell("Battle Not Finished", UnfinishedBattleNotice(true, fee));
}

// Without trophies or rewards, and counted as played, so that the next battle does not take its number.
void LiveSide::RecordUnfinishedBattle() {
    MatchStatsData& stats = tally_.Stats();
    const auto& init = PVPBattleDataManager::instance()->GetBattleInitData();
    // Only the puzzles reached: one never played has nothing to review.
    const int reached = std::min(match_.intTotalQuestionsPlayed() + 1, match_.totalPuzzlesCount());
    refereeAccount_.self.resize(static_cast<std::size_t>(reached));
    refereeAccount_.opp.resize(refereeAccount_.self.size());
    stats.FillPerPuzzleDataForPvP(refereeAccount_.self, refereeAccount_.opp,
                                  init ? init->battleConfig.puzzles : std::vector<PuzzleConfig>{});
    stats.MatchOutcome = MatchStatsData::Outcome::DNF;
    stats.trophyDelta = 0;

    ++OndrixUtils::Journey().MatchCount;
    stats.battleNumber = DI::di().progressSaver->MatchCount();
    OndrixUtils::SaveProgressExceptNode();
    const MatchResultData result{.Report = tally_.Scores().battleReport(),
                                 .Stats = tally_.SharedStats(),
                                 .battleNumber = DI::di().progressSaver->MatchCount(),
                                 .opp = view_.opponentSide->Details(),
                                 .matchId = tally_.MatchId()};
    Log::Info("RecordUnfinishedBattle :: " + DumpJson(Json(result)));
    DI::di().battlesHistoryManager->SaveHistoryOnBattleEnd(result);
}

}  // namespace torvik
