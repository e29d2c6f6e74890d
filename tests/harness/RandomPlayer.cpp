/*
 * Plays the game at random. Act draws one kind of action by weight, and the action is carried out
 * as lines of text that Run notes down and hands to Execute, throwing if one fails. The draws all
 * come from chance_, so adding, dropping or reordering one changes everything that follows it.
 * GoHome leads back from wherever the play has got to, tapping its way through buttons and
 * finishing a battle through PlayOn.
 */
#include "tests/harness/RandomPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <stdexcept>

#include "core/DI.h"
#include "driver/Commands.h"
#include "engine/Inspector.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "lobby/menu/MainMenuScene.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/rules/Solution.h"
#include "match/view/BoardView.h"
#include "support/Json.h"
#include "support/notation/ChessUtils.h"
#include "tests/harness/BattlePlayer.h"

namespace torvik::harness {
namespace {

// In pixels. AnyPoint stays inside it, with x from 0 to 539 and y from 0 to 959.
constexpr Vec2 kWindow{540, 960};

// How often each kind of action comes, against the others.
struct Weighted {
    void (RandomPlayer::*act)(Driver&);
    int weight;
};

// The buttons that move the game on come up more often than the rest.
constexpr std::array kEagerButtons = {"play",    "continue", "next",      "ok",      "claim",
                                      "close",   "answer1",  "medium",    "confirm", "home",
                                      "rematch", "hint",     "extraTime", "retry"};

// Text that a name field or a chat box should take or refuse with grace.
constexpr std::array kTexts = {
    "a",
    "Odda",
    "  spaced  out  ",
    "héllo wörld",
    "♟️🙂👍🏽",
    "שלום עולם",
    "'; DROP TABLE prefs; --",
    "%s%n{}{0}",
    "<b>bold</b>[c=red]x[/c]",
    "0123456789012345678901234567890123456789012345678901234567890123456789",
    "\xe2\x80\x8b",
};

// The way home taps the first of these that it finds.
constexpr std::array kWaysHome = {"close",   "ok",     "claim",   "home",     "continue",  "next",
                                  "answer1", "medium", "confirm", "tryAgain", "tabBattle", "retry"};

// Describes the screen for the error that GoHome throws.
std::string Sight() {
    std::vector<std::string> buttons, texts;
    for (const Inspector::Sighting& button : Inspector::ReachableButtons()) buttons.push_back(button.text);
    for (const Inspector::Sighting& text : Inspector::VisibleTexts()) texts.push_back(text.text);
    return fmt::format("Scenes: {}\nButtons: {}\nTexts: {}", Scenes::LoadedNames(), buttons, texts);
}

// Empty when no battle is on. PixelOf and SquaresOf below use it without asking, so their callers
// have to check first.
Ref<TorvikMatchManager> Battle() {
    return DI::di().torvikMatchManager;
}

// The checks go from the outside in, as each needs the one before it. PlayOn relies on them and
// does not repeat them.
bool CanMove() {
    const Ref<TorvikMatchManager> match = Battle();
    return match && match->Game().State() && match->CanPlayerMove();
}

Vec2 PixelOf(GridPoint square) {
    return Screen::WorldToPixels().Apply(Battle()->Board().CenterOf(square));
}

// MoveToIdx gives row, column, row, column, while a GridPoint takes the column first.
std::pair<GridPoint, GridPoint> SquaresOf(std::string_view move) {
    const auto squares = ChessUtils::MoveToIdx(move, Battle()->Game().State()->intBoardHeight);
    return {{squares[1], squares[0]}, {squares[3], squares[2]}};
}

bool IsHome(const Driver& driver) {
    const auto lobby = Scenes::FindComponent<MainMenuScene>();
    return lobby && lobby->IsSettled() && driver.FindButton("play");
}

}  // namespace

void RandomPlayer::Note(std::string what) {
    // Makes room before adding, so no more than kKeptLines are ever held and the oldest goes
    // first.
    if (latest_.size() == kKeptLines) latest_.erase(latest_.begin());
    latest_.push_back(std::move(what));
}

void RandomPlayer::Run(Driver& driver, std::string line) {
    // Noted before it runs, so that a command which throws is the last one in the notes.
    Note(line);
    const Json answer = Execute(driver, line);
    // An answer without "ok" counts as a failure too.
    if (!answer.value("ok", false))
        throw std::runtime_error(fmt::format("\"{}\" failed: {}", line, answer.value("error", "")));
}

// The weights add up to 100, so each one is a percentage as the table stands; the total is summed
// so that they can change freely. A draw of 40 loses 36 to TapButton, leaving 4, then 10 to
// TapAnywhere, which makes it negative and so the choice.
void RandomPlayer::Act(Driver& driver) {
    static constexpr std::array<Weighted, 10> kActions{{{&RandomPlayer::TapButton, 36},
                                                        {&RandomPlayer::TapAnywhere, 10},
                                                        {&RandomPlayer::Press, 2},
                                                        {&RandomPlayer::MoveOnBoard, 16},
                                                        {&RandomPlayer::DragAnywhere, 5},
                                                        {&RandomPlayer::Type, 4},
                                                        {&RandomPlayer::PressKey, 3},
                                                        {&RandomPlayer::Switch, 3},
                                                        {&RandomPlayer::Wait, 20},
                                                        {&RandomPlayer::Sleep, 1}}};
    int total = 0;
    for (const Weighted& action : kActions) total += action.weight;
    int draw = Below(total);
    for (const Weighted& action : kActions) {
        if ((draw -= action.weight) < 0) {
            (this->*action.act)(driver);
            break;
        }
    }
    // Counted after the action, under the scene that is active by then. An action that throws is
    // not counted.
    ++visits_[Scenes::ActiveName()];
}

bool RandomPlayer::OnceIn(int odds) {
    return Below(odds) == 0;
}

void RandomPlayer::TapButton(Driver& driver) {
    const std::vector<Inspector::Sighting> buttons = Inspector::ReachableButtons();
    // With no button there is nothing to draw from, so a tap lands anywhere instead.
    if (buttons.empty()) return TapAnywhere(driver);
    std::vector<int> weights;
    for (const Inspector::Sighting& button : buttons)
        weights.push_back(std::ranges::count(kEagerButtons, button.text) ? 4 : 1);
    // Beside two plain buttons, "play" weighs 4 of 6 and is tapped two times in three. The command
    // carries just the name, so between two buttons of the same name this draw does not decide.
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    Run(driver, fmt::format("tap {}", buttons[pick(chance_)].text));
}

void RandomPlayer::TapAnywhere(Driver& driver) {
    const Vec2 point = AnyPoint();
    Gesture(driver, point, point);
}

// A press held over other actions, or let go of.
void RandomPlayer::Press(Driver& driver) {
    const Vec2 point = AnyPoint();
    switch (Below(3)) {
        case 0: Run(driver, fmt::format("down {:.0f} {:.0f}", point.x, point.y)); break;
        case 1: Run(driver, fmt::format("move {:.0f} {:.0f}", point.x, point.y)); break;
        default: Run(driver, "up");
    }
    Run(driver, "step 0");
}

void RandomPlayer::MoveOnBoard(Driver& driver) {
    const Ref<TorvikMatchManager> match = Battle();
    // A match can be there before its state or its board is, and squares have no place on screen
    // until the board is built.
    if (!match || !match->Game().State() || !match->Board().IsBuilt()) return DragAnywhere(driver);
    const MatchState& state = *match->Game().State();
    // Half the time the moves come from the state's list of legal ones, otherwise from the solver
    // for this puzzle.
    const std::vector<std::string> offered =
        Below(2) == 0 ? state.listLegalMovesLAN
                      : Solver(match->Game().GetPuzzle()).MovesIn(state.strSimpleFen);
    // One time in three, or when no move is offered, any two squares do: the move may be illegal,
    // or both squares the same, which Gesture makes a tap.
    if (offered.empty() || OnceIn(3)) {
        const auto square = [&] {
            return GridPoint{Below(state.intBoardWidth), Below(state.intBoardHeight)};
        };
        return Gesture(driver, PixelOf(square()), PixelOf(square()));
    }
    const auto [from, to] = SquaresOf(offered[Below(static_cast<int>(offered.size()))]);
    Gesture(driver, PixelOf(from), PixelOf(to));
}

void RandomPlayer::DragAnywhere(Driver& driver) {
    Gesture(driver, AnyPoint(), AnyPoint());
}

// A tap where the points meet; otherwise a drag, or a tap on each.
void RandomPlayer::Gesture(Driver& driver, Vec2 from, Vec2 to) {
    const auto tap = [&](Vec2 point) {
        for (std::string line : {fmt::format("down {:.0f} {:.0f}", point.x, point.y), std::string("step 0"),
                                 std::string("up"), std::string("step 0")})
            Run(driver, std::move(line));
    };
    if (from == to) return tap(from);
    // Half of the moves are drags. The others tap the first point and then the second, in three
    // cases of four with a pause of up to half a second between.
    if (OnceIn(2))
        return Run(driver, fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    tap(from);
    if (!OnceIn(4)) Run(driver, fmt::format("step {:.3f}", Between(0, 0.5)));
    tap(to);
}

void RandomPlayer::Type(Driver& driver) {
    Run(driver, fmt::format("type {}", kTexts[Below(static_cast<int>(kTexts.size()))]));
    Run(driver, "step 0");
}

void RandomPlayer::PressKey(Driver& driver) {
    // Backspace is listed twice to come up in half of the presses.
    static constexpr std::array kKeys = {"backspace", "backspace", "enter", "escape"};
    Run(driver, fmt::format("key {}", kKeys[Below(static_cast<int>(kKeys.size()))]));
    Run(driver, "step 0");
}

void RandomPlayer::Switch(Driver& driver) {
    // Which switch and which way are separate draws, so it may be set to what it already is. What
    // is turned off stays off over later actions; GoHome turns both on again.
    Run(driver, fmt::format("{} {}", OnceIn(2) ? "network" : "focus", OnceIn(2) ? "on" : "off"));
    Run(driver, fmt::format("step {:.3f}", Between(0, 1)));
}

// Mostly a frame or a few, now and then long enough for a clock to run out.
void RandomPlayer::Wait(Driver& driver) {
    // Of 100 draws, 55 give zero to five frames, 35 give 0.1 to 2 s, 9 give 2 to 10 s and one
    // gives 10 to 40 s. A draw of 95 falls in the third group.
    const int kind = Below(100);
    const double seconds = kind < 55   ? Below(6) * Driver::kFrameSeconds
                           : kind < 90 ? Between(0.1, 2)
                           : kind < 99 ? Between(2, 10)
                                       : Between(10, 40);
    Run(driver, fmt::format("step {:.3f}", seconds));
}

// The device sleeps for minutes or days.
void RandomPlayer::Sleep(Driver& driver) {
    static constexpr std::array kSpans = {60.0, 600.0, 3600.0, 4 * 3600.0, 24 * 3600.0, 3 * 24 * 3600.0};
    // Focus goes off, with a step, before the clock jumps, and comes back after it, so the jump
    // falls while the game is in the background. The factor below turns 60 s into 30 to 90 s.
    Run(driver, "focus off");
    Run(driver, "step 0");
    Run(driver, fmt::format("advance-clock {:.0f}",
                            kSpans[Below(static_cast<int>(kSpans.size()))] * Between(0.5, 1.5)));
    Run(driver, "focus on");
    Run(driver, "step 0.5");
}

void RandomPlayer::GoHome(Driver& driver, double patience) {
    // Undoes what earlier actions may have left behind: a network or focus switched off, or a
    // press still held.
    for (const char* line : {"network on", "focus on", "up", "step 0"}) Run(driver, line);
    constexpr double kPause = 0.25;
    for (double waited = 0; !IsHome(driver); waited += kPause) {
        if (waited >= patience) {
            throw std::runtime_error(
                fmt::format("No way home within {} s of game time.\n{}", patience, Sight()));
        }
        // A battle that waits for a move is played on before any button is tried. PlayOn steps a
        // quarter of a second itself, the same as kPause, so `continue` still counts the time
        // properly.
        if (CanMove()) {
            PlayOn(driver);
            continue;
        }
        // The order of kWaysHome decides, not the place on screen: with both "close" and "retry"
        // in reach, "close" is tapped. With none of them, just the pause runs.
        const auto way = std::ranges::find_if(
            kWaysHome, [&](const char* name) { return driver.FindButton(name).has_value(); });
        if (way != kWaysHome.end()) Run(driver, fmt::format("tap {}", *way));
        Run(driver, fmt::format("step {}", kPause));
    }
}

// The winning move where there is one, or else any, for a battle to end.
void RandomPlayer::PlayOn(Driver& driver) {
    const PuzzleGame& game = Battle()->Game();
    std::string move = Solver(game.GetPuzzle()).FindWinningMove(game.State()->strSimpleFen, game.MovesLeft());
    if (move.empty() && !game.State()->listLegalMovesLAN.empty())
        move = game.State()->listLegalMovesLAN.front();
    // With no move to make, time still has to pass, or GoHome would count a pause that never ran.
    if (move.empty()) return Run(driver, "step 0.25");
    const auto [fromSquare, toSquare] = SquaresOf(move);
    // Both places are worked out before the drag, since the move may change or end the battle that
    // they are read from.
    const Vec2 from = PixelOf(fromSquare);
    const Vec2 to = PixelOf(toSquare);
    Run(driver, fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    Run(driver, "step 0.25");
}

Vec2 RandomPlayer::AnyPoint() {
    return {static_cast<float>(Between(0, kWindow.x - 1)), static_cast<float>(Between(0, kWindow.y - 1))};
}

double RandomPlayer::Between(double low, double high) {
    // The upper bound is left out of the range.
    return std::uniform_real_distribution<double>(low, high)(chance_);
}

// Gives 0 to count - 1, as the distribution includes both its ends. The count must be at least 1,
// so lists that may be empty are checked before drawing from them.
int RandomPlayer::Below(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(chance_);
}

}  // namespace torvik::harness
