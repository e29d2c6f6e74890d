#include "companions/results/screen/ResultViews.h"

#include <fmt/format.h>

#include "companions/results/screen/ResultRules.h"
#include "core/DI.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/results/BattleReport.h"
#include "core/saving/ProgressSaver.h"
#include "economy/EconomyManager.h"
#include "economy/config/ServerEconomyModel.h"
#include "economy/hud/VFXManager.h"
#include "economy/wallet/EloManager.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "online/profile/OpponentBotProfile.h"

namespace torvik {
namespace {

using Outcome = MatchStatsData::Outcome;

bool WasFreeMatch() {
    return DI::di().progressSaver->MatchCount() <= FeatureSwitches().freeMatchesEnd;
}

std::string ToHex(Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

int OpponentTrophyDelta(Outcome outcome) {
    const auto& rewards = DI::di().economyManager->CurrentArena().arenaRewards;
    switch (outcome) {
        case Outcome::PLAYER_WON: return rewards.lose.economy.trophy;
        case Outcome::PLAYER_LOST: return rewards.win.economy.trophy;
        case Outcome::DRAW: return rewards.draw.economy.trophy;
        case Outcome::DNF: break;
    }
    return 0;
}

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const auto& node : nodes) node->SetActive(active);
}

}  // namespace

void ResultBattleRepotView::Display(const std::any& data) {
    const auto* report = std::any_cast<BattleReport>(&data);
    if (!report) return LogTypeMissMatch();
    view_.playerCorrectCount->SetText(report->PlayerCorrectCount);
    view_.playerIncorrectCount->SetText(report->PlayerIncorrectCount);
    view_.opponentCorrectCount->SetText(report->OpponentCorrectCount);
    view_.opponentInorrectCount->SetText(report->OpponentIncorrectCount);
    view_.playerTimeBonus->SetText(report->PlayerTimeBonus);
    view_.OpponentTimeBonus->SetText(report->OpponentTimeBonus);
}

void WinnerDisplayView::Display(const std::any& data) {
    const auto* outcome = std::any_cast<Outcome>(&data);
    if (!outcome) return;
    constexpr std::array kNames{"PLAYER_WON", "PLAYER_LOST", "DRAW", "DNF"};
    const auto index = static_cast<std::size_t>(*outcome);
    Log::Info(fmt::format("Highlighting {}", kNames.at(index)));

    const std::array sets{&view_.winnerHighlights, &view_.oppHighlights, &view_.gameDrawHighlight};
    if (index >= sets.size()) return;
    for (const auto* set : sets) SetAllActive(*set, false);
    SetAllActive(*sets[index], true);
}

void ResultMatchStatsView::Display(const std::any& data) {
    const auto* stats = std::any_cast<MatchStatsData>(&data);
    if (!stats) return LogTypeMissMatch();
    Run(CountUp(view_.playerScore, stats->PlayerScore));
    if (stats->OpponentScore == MatchStatsData::kDidNotFinish) {
        view_.opponentScore->SetText("DNF");
    } else {
        Run(CountUp(view_.opponentScore, stats->OpponentScore));
    }
    ShowRatings(*stats);
    view_.winnerHighlighter->Display(stats->MatchOutcome);
}

Task<> ResultMatchStatsView::CountUp(Ref<GameText> text, int target) {
    for (float shown = 0;
         (shown = ResultRules::NextShownScore(shown, target)) != static_cast<float>(target);) {
        text->SetText(static_cast<int>(shown));
        co_await NextFrame();
    }
    text->SetText(target);
}

// In a live battle the referee's word, so that both screens show the same two changes.
void ResultMatchStatsView::ShowRatings(const MatchStatsData& stats) const {
    const PVPGameManager& battle = *DI::di().pvpGameManager;
    const EconomyManager& wallet = *DI::di().economyManager;
    const auto decided = [&](bool ofSelf) -> std::optional<TrophyChange> {
        const Ref<PVPBattleDataManager> keeper = PVPBattleDataManager::instance();
        if (!battle.isPvPExact() || !keeper) return std::nullopt;
        return keeper->TrophiesDecided(ofSelf);
    };

    if (const auto own = decided(true)) {
        ShowRating(view_.playerElo, own->trophies, own->trophies + own->delta);
    } else {
        const int now = wallet.totalTrophy();
        const int before = now - (battle.isPvF() ? 0 : stats.trophyDelta);
        // A loss takes no more trophies than the player had, which the counter still shows.
        ShowRating(view_.playerElo, now == 0 ? std::min(before, wallet.trophy()) : before, now);
    }

    // An account that has not yet been told its trophies says -1.
    const TrophyChange theirs = decided(false).value_or(TrophyChange{
        .trophies = battle.isPvP() ? std::max(DI::di().nakamaClient->oppMetaData.economy.trophy, 0)
                                   : OndrixUtils::GetCurrentBotProfile().trophyCount,
        .delta = battle.isPvF() ? 0 : OpponentTrophyDelta(stats.MatchOutcome)});
    if (!battle.isPvP())
        return ShowRating(view_.opponentElo, theirs.trophies, theirs.trophies + theirs.delta);

    // A live opponent's base rating follows from a strength that only their own game knows.
    const Ref<PVPBattleDataManager> keeper = PVPBattleDataManager::instance();
    const std::optional<int> rating = keeper ? keeper->OpponentRating() : std::nullopt;
    if (!rating) {
        view_.opponentElo->GetNode().SetActive(false);
        return;
    }
    const int change =
        EloManager::GetEloDelta(theirs.trophies + theirs.delta) - EloManager::GetEloDelta(theirs.trophies);
    ShowRatingLine(*view_.opponentElo, *rating, *rating + change);
}

void ResultMatchStatsView::ShowRating(GameText& text, int trophiesBefore, int trophiesAfter) const {
    ShowRatingLine(text, EloManager::GetElo(trophiesBefore), EloManager::GetElo(trophiesAfter));
}

void ResultMatchStatsView::ShowRatingLine(GameText& text, int before, int after) const {
    text.SetMarkup(
        ResultRules::RatingLine(before, after, ToHex(view_.eloUpgradeColor), ToHex(view_.eloDowngradeColor)));
    if (WasFreeMatch()) text.GetNode().SetActive(false);
}

void ResultRewardView::OnCreated() {
    view_.trophySection->SetActive(false);
    view_.coinSection->SetActive(false);
}

void ResultRewardView::ShowAmounts() const {
    view_.coinSection->SetActive(true);
    // The tutorial battles show no trophy reward.
    view_.trophySection->SetActive(!WasFreeMatch());
}

void ResultRewardView::Display(const std::any& data) {
    const auto* reward = std::any_cast<BaseCombinedEconomyModel>(&data);
    if (!reward) return LogTypeMissMatch();
    if (!isDisplaying()) return;
    ShowAmounts();
    Run(CountUp(view_.trophies, reward->economy.trophy));
    Run(CountUp(view_.coins, reward->economy.coins));
    if (reward->economy.coins > 0) Run(FlyCoins());
}

void ResultRewardView::SkipTo(const BaseCombinedEconomyModel& reward) {
    StopRoutines();
    ShowAmounts();
    view_.trophies->SetText(reward.economy.trophy);
    view_.coins->SetText(reward.economy.coins);
}

Task<> ResultRewardView::CountUp(Ref<GameText> text, int value) {
    constexpr int kSteps = 10;
    constexpr float kSeconds = 0.5F;
    for (int step = 1; step <= kSteps; ++step) {
        text->SetText(value / kSteps * step);
        co_await Seconds(kSeconds / kSteps);
    }
    text->SetText(value);
}

Task<> ResultRewardView::FlyCoins() {
    co_await Seconds(2);
    co_await While(isCovered_);
    DI::di().vFXManager->ShowCoinFlyToHUD(view_.coinRect);
    co_await Seconds(1);
    DI::di().economyManager->UpdateCoinsInView();
    OnDisplayComplete();
}

}  // namespace torvik
