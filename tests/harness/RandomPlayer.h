// A player who does anything at all, by chance: taps the buttons on screen and points that hold none, drags
// and taps between squares with moves that look right and moves that do not, types, presses keys, turns the
// focus and the network off and on, and lets time pass by varied amounts. Every action is a few lines of the
// driver's language, so a run reads as a script, and one seed repeats it exactly:
//
//     RandomPlayer player(seed);
//     for (int i = 0; i < 1000; ++i) player.Act(Drive());
//     player.GoHome(Drive());
//
// A line that the driver refuses throws, with the line.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Driver.h"

namespace torvik::harness {

class RandomPlayer {
public:
    // Seconds of game time that the way home may take.
    static constexpr double kPatienceForHome = 600;

    explicit RandomPlayer(std::uint64_t seed) : chance_(seed) {}

    // One action, of a few lines.
    void Act(Driver& driver);
    // Whether a draw of the player's own chance comes out true, once in `odds` times.
    bool OnceIn(int odds);

    // As a player who wants the lobby again: turns the network and the focus on, lets go of the pointer,
    // closes and claims what is in the way, plays any battle out by right moves and lets time pass, until the
    // lobby holds still with Play in reach. Throws if it has not come within the patience.
    void GoHome(Driver& driver, double patience = kPatienceForHome);

    // Adds what the caller did itself, such as a restart, to the lines kept.
    void Note(std::string what);
    // The lines carried out so far, the latest last; at most `kKeptLines`.
    static constexpr std::size_t kKeptLines = 40;
    // Each scene the player has stood in, with the number of actions that ended there.
    const std::map<std::string, long>& Visits() const { return visits_; }
    const std::vector<std::string>& LatestLines() const { return latest_; }

private:
    void Run(Driver& driver, std::string line);

    void TapButton(Driver& driver);
    void TapAnywhere(Driver& driver);
    void Press(Driver& driver);
    void MoveOnBoard(Driver& driver);
    void DragAnywhere(Driver& driver);
    void Type(Driver& driver);
    void PressKey(Driver& driver);
    void Switch(Driver& driver);
    void Wait(Driver& driver);
    void Sleep(Driver& driver);

    void PlayOn(Driver& driver);
    void Gesture(Driver& driver, Vec2 from, Vec2 to);
    Vec2 AnyPoint();
    double Between(double low, double high);
    int Below(int count);

    std::mt19937_64 chance_;
    std::vector<std::string> latest_;
    std::map<std::string, long> visits_;
};

}  // namespace torvik::harness

namespace torvik {
using harness::RandomPlayer;
}
