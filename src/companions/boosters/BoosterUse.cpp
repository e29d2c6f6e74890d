/*
 * Turns a click on a booster button into a payment, an effect and its records. Each click handler
 * calls Pay first and applies the effect only if a cost comes back; on failure Pay itself shows
 * the toast and tries to offer the ad. A paid use is then reported and counted, and the button
 * prices are set again last, because CountUse can change the number that the next price is asked
 * with. What differs between the boosters sits in one table that is indexed by InvType.
 */
#include <fmt/format.h>

#include "companions/boosters/BoosterManager.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/analytics/AnalyticsProgressSaver.h"
#include "core/analytics/EventData.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/config/BoosterConfigModel.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPGameManager.h"
#include "online/battle/SendRecord.h"

namespace torvik {
namespace {

using AnalyticsUtils::BoosterUses;

struct BoosterFacts {
    std::string_view logName;
    std::string_view sound;
    std::string_view transactionType;
    // A pointer to member, so that ReportUse can raise the right counter without a branch for each
    // booster.
    int BoosterUses::* usageCount;
    int opCode;
};

// In the order of InvType.
constexpr std::array<BoosterFacts, 3> kFacts{{
    {"OnHintButtonClicked", "HintPurchased", "hint", &BoosterUses::hintsUsageCount, OpCode::HINT_USED},
    {"OnRetryButtonClicked", "UndoPurchased", "retry", &BoosterUses::retryUsageCount, OpCode::RETRY_USED},
    {"OnExtraTimeButtonClicked", "HintPurchased", "extra_time", &BoosterUses::extraTimeUsageCount,
     OpCode::EXTRA_TIME_USED},
}};

// A type beyond the table makes at() throw instead of reading past its end.
const BoosterFacts& FactsOf(InvType type) {
    return kFacts.at(static_cast<std::size_t>(type));
}

void TellReferee(InvType type) {
    // The message carries the puzzle's index, so nothing is sent while there is no puzzle start
    // data.
    if (!DI::di().pvpGameManager->isPvP()) return;
    if (const auto& puzzle = PVPBattleDataManager::instance()->GetPuzzleStartData()) {
        SendRecord(FactsOf(type).opCode, BoosterUsedMsg{puzzle->puzzleIdx});
    }
}

}  // namespace

void BoosterManager::OnHintButtonClicked() {
    view_.hintCostPanel->ShowHandPointer(false);
    const auto cost = Pay(InvType::HINT);
    if (!cost) return;
    ShowHints();
    CheckAndChangeHintButtonState();
    ReportUse(InvType::HINT, *cost);
    CountUse(InvType::HINT, *cost);
    SetCostForBoosters();
}

void BoosterManager::OnRetryButtonClicked() {
    view_.retryCostPanel->ShowHandPointer(false);
    // In a free match the pointer moves on from retry to the hint button; otherwise it is hidden
    // there as well.
    view_.hintCostPanel->ShowHandPointer(IsFreeMatch());
    if (const auto cost = Pay(InvType::RETRY)) {
        // Until the puzzle has started again there is no move to take back, however short the cooldown.
        playerMoveCounter_ = 0;
        view_.retryCooldown->Begin(Config().retryCoolDownTime);
        CheckAndChangeRetryButtonState();
        view_.torvikMatchManager->RetryPuzzle();
        ReportUse(InvType::RETRY, *cost);
        CountUse(InvType::RETRY, *cost);
    }
    SetCostForBoosters();
}

void BoosterManager::OnExtraTimeButtonClicked() {
    if (const auto cost = Pay(InvType::EXTRA_TIME)) {
        EventsModel::ON_PLAYER_USED_EXTRA_TIME.Raise(extraTimeForBooster_);
        CountUse(InvType::EXTRA_TIME, *cost);
        isExtraTimeUsed_ = true;
        DisableExtraTime();
        ReportUse(InvType::EXTRA_TIME, *cost);
    }
    SetCostForBoosters();
}

// The cost is read before anything is consumed, with the same use count, so that it describes this
// use and not the next. Callers need its type to tell a use paid in coins from one that was not.
std::optional<CostDetails> BoosterManager::Pay(InvType type) {
    EconomyManager& economy = *DI::di().economyManager;
    const CostDetails cost = economy.GetBoosterCost(type, CoinUseCount(type));
    Logger::PrintFlowLog(fmt::format("Boosters :: {} :: cost {} :: CurrCoins = {}", FactsOf(type).logName,
                                     cost.cost, economy.coins()));
    if (!economy.ConsumeBooster(type, CoinUseCount(type))) {
        EventsModel::SHOW_BOTTOM_TOASTER.Raise("Not enough coins");
        // OfferAd does nothing for extra time or while another popup is up, so in those cases the
        // toast is all the player gets.
        OfferAd(type);
        return std::nullopt;
    }
    OndrixUtils::PlaySoundFX(FactsOf(type).sound);
    return cost;
}

void BoosterManager::CountUse(InvType type, const CostDetails& cost) {
    TellReferee(type);
    // If no hint has been bought yet, one paid in coins takes its count from 0 to 1, and the next
    // hint is priced with 1. A use paid in another way leaves the count at 0.
    if (cost.type == PurchaseType::COINS) ++CoinUseCount(type);
}

// The economy itself reports a use from stock.
void BoosterManager::ReportUse(InvType type, const CostDetails& cost) const {
    ++(AnalyticsUtils::Uses().*FactsOf(type).usageCount);
    // Puzzles are numbered from 0, so the first one is recorded as 1.
    DI::di().analyticsProgressSaver->SetChapterLevelCount(puzzleNumber_ + 1);
    if (cost.type != PurchaseType::COINS) return;
    const std::string booster(FactsOf(type).transactionType);
    AnalyticsEventBuilders::BuildCurrencySunkForEconomy("booster_purchase", booster, "in_game", cost.cost, 0)
        .Send();
}

void BoosterManager::SetCostForBoosters() {
    // Only the shown price becomes 0 in a free match; Pay asks the economy there too.
    const auto show = [this](BoosterButtonHelper& button, InvType type) {
        if (IsFreeMatch()) {
            button.SetCost(0);
        } else {
            button.SetCost(DI::di().economyManager->GetBoosterCost(type, CoinUseCount(type)));
        }
    };
    show(view_.hintCostPanel, InvType::HINT);
    show(view_.retryCostPanel, InvType::RETRY);
    show(view_.extraTimeCostPanel, InvType::EXTRA_TIME);
}

}  // namespace torvik
