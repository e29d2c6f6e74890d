// The simulated opponent of every battle that has no live one. It never touches the board: at the moments
// that BotRules picks it raises OPPONENT_ANSWER, ON_OPP_USED_HINT and ON_OPP_USED_RETRY.
//
// It lasts for the whole run. Having subscribed before any battle scene exists, it hears of a puzzle's start
// before the opponent's clock does, which is what asks it to begin.
#pragma once

#include <string>

#include "companions/bot/BotRules.h"
#include "engine/scene/Component.h"

namespace torvik::AI {

class OppBehaviour final : public Component {
    // In the early matches the bot is right only while the player leads, and never after a retry.
    enum class Temper { ByTheOdds, Gentle };

    void OnCreated() override;
    void MakeReady();

    void OnPuzzleStarted(int puzzleNumber, int moveCounter, bool isRetry);
    void SimulateOppAnswering();
    void OnGameEndBeginOnPlayerWin(float selfTimeRemain, float oppTimeRemain);
    void OnPuzzleEnded();

    Task<> Play(BotOdds odds, Temper temper);
    // Starts the script's next step.
    void PlayScript();

    // The timed steps. With `doNext` the script goes on after them; without a delay they do nothing.
    Task<> WaitAndRespond(float delay, bool shouldGiveCorrect, bool doNext);
    Task<> WaitAndHint(float delay, bool doNext) { return WaitAndAct(delay, BotAction::Hint, doNext); }
    Task<> WaitAndRetry(float delay, bool doNext) { return WaitAndAct(delay, BotAction::Retry, doNext); }
    Task<> WaitAndAct(float delay, BotAction action, bool doNext);
    // False once the puzzle has ended: nothing then takes place.
    bool Act(BotAction action);

    float totalTime_ = 0;
    bool isPuzzleOngoing_ = false;
    int puzzleNumber_ = -1;
    // What is left of the puzzle's script.
    std::string oppSeq_;
    // Scripted and late answers do not count here.
    bool hasAnswered_ = false;
    bool hasAnsweredCorrect_ = false;
};

}  // namespace torvik::AI
