// A battle against the bot, which the match runs itself.
#pragma once

#include "match/battle/BattleMode.h"

namespace torvik {

// Being nested in the match, it may use the match's private members, which it reaches through
// match_.
class TorvikMatchManager::LocalBattle final : public TorvikMatchManager::BattleMode {
public:
    using BattleMode::BattleMode;

    bool IsLive() const override { return false; }
    void Begin() override;
    Task<> MoveToNextQuestion() override;
    void StartFirstGame() override;
    // Does nothing, since no referee has to hear of the move.
    void OnPlayerMove(const std::string& move, bool isCorrect) override;
    void OnPlayerDone(std::string_view caller) override;

    Task<> LingerOnTheAnswer() override;
    Task<> WaitForTheOpponent() override;
    Task<> ScoreThePuzzle() override;
    void CountThePuzzle() override;
    Task<> GoOn() override;

    OppDetails Who() const override;
    Looks Shown() const override;
    // Empty when the bot gives no answer, which happens only in an early battle whose bot clock
    // has run out.
    Task<std::optional<Answer>> Weigh(bool isCorrect) const override;
};

}  // namespace torvik
