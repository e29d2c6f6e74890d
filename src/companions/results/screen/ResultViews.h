// The four displays of the result screen, each of which presents one part of the battle's result.
#pragma once

#include <functional>
#include <vector>

#include "economy/wallet/BaseCombinedEconomyModel.h"
#include "ui/layout/DisplayView.h"
#include "ui/widgets/GameText.h"

namespace torvik {

struct MatchStatsData;

// Displays a BattleReport.
class ResultBattleRepotView final : public DisplayView {
public:
    struct View {
        Ref<GameText> playerCorrectCount;
        Ref<GameText> opponentCorrectCount;
        Ref<GameText> playerIncorrectCount;
        Ref<GameText> opponentInorrectCount;
        Ref<GameText> playerTimeBonus;
        Ref<GameText> OpponentTimeBonus;
    };

    explicit ResultBattleRepotView(View view) : view_(std::move(view)) {}

    void Display(const std::any& data) override;

private:
    View view_;
};

// Displays a MatchStatsData::Outcome.
class WinnerDisplayView final : public DisplayView {
public:
    struct View {
        std::vector<Ref<Node>> winnerHighlights;
        std::vector<Ref<Node>> oppHighlights;
        std::vector<Ref<Node>> gameDrawHighlight;
    };

    explicit WinnerDisplayView(View view) : view_(std::move(view)) {}

    void Display(const std::any& data) override;

private:
    View view_;
};

// Displays a MatchStatsData: both scores and ratings, and the winner.
class ResultMatchStatsView final : public DisplayView {
public:
    struct View {
        Ref<GameText> playerScore;
        Ref<GameText> opponentScore;
        Ref<GameText> playerElo;
        Ref<GameText> opponentElo;
        Ref<DisplayView> winnerHighlighter;
        Color eloDowngradeColor;
        Color eloUpgradeColor;
    };

    explicit ResultMatchStatsView(View view) : view_(std::move(view)) {}

    void Display(const std::any& data) override;

private:
    static Task<> CountUp(Ref<GameText> text, int target);
    void ShowRatings(const MatchStatsData& stats) const;
    void ShowRating(GameText& text, int trophiesBefore, int trophiesAfter) const;
    void ShowRatingLine(GameText& text, int before, int after) const;

    View view_;
};

// Displays a BaseCombinedEconomyModel, and flies its coins to the counter bar.
class ResultRewardView final : public DisplayView {
public:
    struct View {
        Ref<GameText> trophies;
        Ref<GameText> coins;
        Ref<Node> coinRect;
        Ref<Node> trophySection;
        Ref<Node> coinSection;
    };

    explicit ResultRewardView(View view) : view_(std::move(view)) {}
    void Display(const std::any& data) override;
    // Ends the counting and the wait for the flight, and shows the totals.
    void SkipTo(const BaseCombinedEconomyModel& reward);
    // The coins wait while something lies across their way.
    void HoldFlightWhile(std::function<bool()> isCovered) { isCovered_ = std::move(isCovered); }

private:
    void OnCreated() override;
    // Until then the amounts are not shown: a 0 would read as the reward.
    void ShowAmounts() const;
    static Task<> CountUp(Ref<GameText> text, int value);
    Task<> FlyCoins();

    View view_;
    std::function<bool()> isCovered_ = [] { return false; };
};

}  // namespace torvik
