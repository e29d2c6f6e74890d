// Where a battle against the bot and a live one part. Against the bot the match runs the battle itself: it
// counts the puzzles, waits for the bot's answer and scores. In a live battle the referee does all three and
// the match shows what it is told. The match picks one as it starts, and calls it at each of those places;
// the opponent's side asks it who the opponent is and how its answers count.
#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "match/battle/OpponentSide.h"
#include "match/battle/TorvikMatchManager.h"

namespace torvik {

class TorvikMatchManager::BattleMode : public OpponentSide::Rival {
public:
    explicit BattleMode(TorvikMatchManager& match) : match_(match) {}
    BattleMode(const BattleMode&) = delete;
    BattleMode& operator=(const BattleMode&) = delete;
    virtual ~BattleMode() = default;

    virtual bool IsLive() const = 0;

    // The last step of the scene's start.
    virtual void Begin() = 0;
    // From a puzzle's set-up to the request for its game: the banner, in its own time.
    virtual Task<> MoveToNextQuestion() = 0;
    // The game is on the board; the puzzle's clocks start.
    virtual void StartFirstGame() = 0;
    virtual void OnPlayerMove(const std::string& move, bool isCorrect) = 0;
    // The player is done with the puzzle.
    virtual void OnPlayerDone(std::string_view caller) = 0;

    // The steps of the end of a puzzle, in this order.
    virtual Task<> LingerOnTheAnswer() = 0;
    virtual Task<> WaitForTheOpponent() = 0;
    virtual Task<> ScoreThePuzzle() = 0;
    virtual void CountThePuzzle() = 0;
    virtual Task<> GoOn() = 0;

protected:
    TorvikMatchManager& match_;
};

}  // namespace torvik
