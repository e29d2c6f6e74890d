// Plays battles by pointer alone, for whole-game tests and benchmarks:
//
//     Tap("play");
//     BattlePlayer(Drive()).PlayBattle({Answer::Right, Answer::Wrong, Answer::None});
//     Tap("continue");
//
// It reads the puzzle to find its moves. A wait that runs out throws.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Driver.h"

namespace torvik {
class TorvikMatchManager;
}

namespace torvik::harness {

// With None the time runs out.
enum class Answer { Right, Wrong, None };

class BattlePlayer {
public:
    explicit BattlePlayer(Driver& driver) : driver_(driver) {}

    // From before the battle's scene until it has gone. The last answer is given to all further puzzles. The
    // battle without a clock waits for right answers only.
    void PlayBattle(const std::vector<Answer>& answers = {Answer::Right});
    // Gives the answer, and waits for the next puzzle or the battle's end.
    void PlayPuzzle(Answer answer);

    // These wait for their turns, and return straight after the last move.
    void Solve();
    void AnswerWrongly();
    // A move such as "e2e4", by dragging.
    void Move(std::string_view move);

    void WaitForTurn();
    void WaitForNextPuzzle();
    // The centre of a square such as "e4", in window pixels.
    static Vec2 PixelOf(std::string_view square);
    static TorvikMatchManager& Match();

    // Runs in place of each frame's plain step: to draw as well, or to let a second player act.
    std::function<void()> step;

private:
    void Step();
    void WaitUntil(const std::function<bool()>& holds, std::string_view what);

    Driver& driver_;
};

}  // namespace torvik::harness

namespace torvik {
using harness::Answer;
using harness::BattlePlayer;
}  // namespace torvik
