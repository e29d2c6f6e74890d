/*
 * Settles a battle that was cut off, working from the record that BattleUnderWay keeps of it.
 * SettleBattleLeftUnfinished reads and erases the record, then refunds the fee or writes a history
 * row, depending on whether the record names a script node. Either way the result is the text that
 * the lobby shows the player.
 */
#include "match/journey/BattlesLeft.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/results/UnfinishedBattle.h"
#include "core/saving/ProgressSaver.h"
#include "economy/EconomyManager.h"
#include "match/journey/JourneyProgress.h"
#include "online/history/BattlesHistoryManager.h"
#include "support/Log.h"

namespace torvik {
namespace {

std::string Against(const UnfinishedBattle& battle) {
    return battle.opp.username.empty() ? "" : " against " + battle.opp.username;
}

std::string GiveBack(const UnfinishedBattle& battle) {
    if (battle.fee > 0) {
        DI::di().economyManager->AddCoins(battle.fee, true, false);
        // Given back here, so never again by the refund of a battle that cannot be played.
        DI::di().progressSaver->SetLastBattleFee(0);
    }
    std::string notice = fmt::format(
        "Your last battle{} was left before its end, so it is yours to play again from its start.",
        Against(battle));
    if (battle.fee > 0)
        notice += fmt::format(" Its entry fee of {} coins is back in your wallet.", battle.fee);
    return notice;
}

std::string RecordAsNotFinished(const UnfinishedBattle& battle) {
    DI::di().battlesHistoryManager->RecordUnfinished(battle);
    // Both counts move together, because SaveProgressExceptNode later saves the larger of the
    // saved one and Journey's.
    DI::di().progressSaver->SetMatchCount(battle.battleNumber);
    OndrixUtils::Journey().MatchCount = battle.battleNumber;
    std::string notice = fmt::format(
        "Your last battle{} was left before its end. It is in your history as not finished", Against(battle));
    if (battle.fee > 0) notice += fmt::format(", and its entry fee of {} coins stays spent", battle.fee);
    return notice + ".";
}

}  // namespace

std::optional<std::string> SettleBattleLeftUnfinished() {
    const std::optional<UnfinishedBattle> battle = BattleUnderWay::Read();
    if (!battle) return std::nullopt;
    // Erased before anything is paid or recorded, so the next entry into the lobby finds no record
    // and cannot give the fee back twice.
    BattleUnderWay::Forget();
    // It was counted, and so has its row.
    if (battle->battleNumber <= DI::di().progressSaver->MatchCount()) return std::nullopt;

    Log::Info(fmt::format("BattlesLeft :: Battle {} did not finish :: node = {} :: fee = {}",
                          battle->battleNumber, battle->node, battle->fee));
    // A record without a node has nothing in the script to be played again from, so it goes to the
    // history.
    return battle->node.empty() ? RecordAsNotFinished(*battle) : GiveBack(*battle);
}

}  // namespace torvik
