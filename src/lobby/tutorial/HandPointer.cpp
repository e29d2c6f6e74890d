/*
 * Runs one hint at a time for the current puzzle. The start event launches a routine that waits,
 * settles on a move, splits it into two square names and starts a looping animation between those
 * squares. A sent move, a drag or the end of the puzzle leads to CancelHandPointer, which has to
 * stop both the routine and the animation, because either may be the one under way.
 */
#include "lobby/tutorial/HandPointer.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/FeatureSwitchManager.h"
#include "engine/scene/Screen.h"
#include "lobby/tutorial/HintedMove.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/JourneyKeys.h"
#include "match/view/BoardView.h"
#include "support/Log.h"

namespace torvik::UI::Elements {
namespace {

constexpr float kThinkingSeconds = 3;
constexpr float kFadedOutScale = 1.2F;
// Puts the fingertip on the square.
constexpr Vec2 kHandOffset{0, -0.375F * Screen::kUnitsPerWorldUnit};

TorvikMatchManager& Battle() {
    return *DI::di().torvikMatchManager;
}

// True for the whole battle numbered freeMatchesStart, but in the one numbered freeMatchesEnd just
// for puzzle indexes 0 and 1.
bool FollowsTheHint() {
    const int battle = CurrentBattleNumber();
    return battle == FeatureSwitches().freeMatchesStart ||
           (battle == FeatureSwitches().freeMatchesEnd && Battle().intTotalQuestionsPlayed() <= 1);
}

// Absent, with the reason in the log, if this board has no such square.
Ref<ChessSquareManager> FindSquare(std::string_view name) {
    const auto tile = Battle().Board().ReadSquare(name);
    if (!tile) return {};
    try {
        return Battle().Board().FindSquareManagerAtCoordinates(*tile);
    } catch (const std::out_of_range& error) {
        Logger::PrintError(error.what());
        return {};
    }
}

void Cover(Node& marker, const Node& square) {
    marker.SetSize(square.Size()).SetWorldPosition(square.WorldPosition());
}

}  // namespace

void HandPointer::OnStarted() {
    // Read before any animation has touched the hand, since the loop leaves it at other scales. A
    // hand at scale 1 fades out at 1.2.
    defaultScale_ = view_.hand->Scale();
    scaledUpScale_ = defaultScale_ * kFadedOutScale;
    view_.hand->SetOpacity(0);
    SetShown(false);
    EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Subscribe(this, &HandPointer::OnPuzzleStarted);
    EventsModel::PLAYER_MOVE_SENT_TO_SERVER.Subscribe(this, &HandPointer::CancelHandPointer);
    EventsModel::PUZZLE_ENDED_FOR_PLAYER.Subscribe(this, &HandPointer::OnPuzzleEnded);
    EventsModel::PUZZLE_ENDED.Subscribe(this, &HandPointer::OnPuzzleEnded);
    EventsModel::DRAG_START.Subscribe(this, &HandPointer::CancelHandPointer);
}

void HandPointer::OnPuzzleStarted(int puzzleNumber, int moveCounter, bool isRetry) {
    const std::string node = OndrixUtils::confActCurrentActivity().NodeName();
    Log::Info(fmt::format(
        "HandPointer :: OnPuzzleStarted :: puzzleNumber = {}, moveCounter = {}, isRetry = {} :: node = {}",
        puzzleNumber, moveCounter, Logger::NameOf(isRetry), node));
    // Up to and including battle freeMatchesEnd, a retry brings the hand back.
    if (isRetry && CurrentBattleNumber() > FeatureSwitches().freeMatchesEnd) return;
    const std::string move = OndrixUtils::confPuzzles().at(puzzleNumber).Text(JourneyKeys::handPointerMove);
    // The node's move also acts as the switch: without one the hand stays away, even in battles
    // where the hint would have replaced the move.
    if (move.empty())
        return Log::Info("HandPointer :: OnPuzzleStarted :: No handPointerMove found on node = " + node);
    Log::Info("HandPointer :: OnPuzzleStarted :: move = " + move);
    Run(WaitAndShowHandPointer(move));
}

// The move is taken by value because the routine outlives the caller's string.
Task<> HandPointer::WaitAndShowHandPointer(std::string move) {
    co_await Seconds(kThinkingSeconds);
    if (FollowsTheHint()) {
        // This wait has no limit of its own; CancelHandPointer ends it by stopping the routines.
        co_await Until([] { return !HintedMove().empty(); });
        move = HintedMove();
    }
    // A rank may have two digits.
    const std::size_t second = std::min(move.find_first_not_of("0123456789", 1), move.size());
    ShowHandPointer(FindSquare(move.substr(0, second)), FindSquare(move.substr(second)));
}

void HandPointer::ShowHandPointer(const Ref<ChessSquareManager>& fromSquare,
                                  const Ref<ChessSquareManager>& toSquare) {
    // The old loop never ends by itself, so it is killed even if the new squares turn out to be
    // absent.
    animation_.Kill();
    if (!fromSquare || !toSquare) {
        return Logger::PrintWarning(fmt::format(
            "HandPointer :: ShowHandPointer :: Squares found NULL :: fromSquare = {}, toSquare = {}",
            Logger::NameOf(static_cast<bool>(fromSquare)), Logger::NameOf(static_cast<bool>(toSquare))));
    }
    SetShown(true);
    Cover(view_.fromPos, fromSquare->GetNode());
    Cover(view_.toPos, toSquare->GetNode());

    Node& hand = view_.hand;
    const auto rewind = [this] {
        view_.hand->SetOpacity(0).SetWorldPosition(view_.fromPos->WorldPosition() + kHandOffset);
    };
    // Places the hand at once; the same callback then opens each round, taking the hand back
    // unseen. A round lasts 0.2 + 0.8 + 0.2 + 0.75 = 1.95 seconds, as the joined scalings run
    // beside the fades.
    rewind();
    animation_ = tween::Sequence(*this)
                     .AppendCallback({this, rewind})
                     .Append(tween::Fade(hand, 1, 0.2F))
                     .Join(tween::Scale(hand, defaultScale_, 0.2F))
                     .Append(tween::MoveWorld(hand, view_.toPos->WorldPosition() + kHandOffset, 0.8F))
                     .Append(tween::Fade(hand, 0, 0.2F))
                     .Join(tween::Scale(hand, scaledUpScale_, 0.2F))
                     .AppendInterval(0.75F)
                     .SetLoops(Tween::kForever);
}

void HandPointer::CancelHandPointer() {
    Log::Info("HandPointer :: CancelHandPointer");
    // Without this, a player who moves within the first three seconds would still see the hand
    // appear afterwards.
    StopRoutines();
    animation_.Kill();
    SetShown(false);
}

void HandPointer::SetShown(bool shown) const {
    for (const auto& part : {view_.fromPos, view_.toPos, view_.hand}) part->SetActive(shown);
}

}  // namespace torvik::UI::Elements
