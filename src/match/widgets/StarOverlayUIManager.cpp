/*
 * Passes each side's marks to its row and, for the player, first flies a large mark up to it. The
 * value of FeedbackTypes indexes both the overlays and kAnnouncements. The row is told at once and
 * waits out the delay it is given, so nothing here reports that the flight has ended. The flight
 * is a sequence tied to this component, and HideOverlays ends it by killing the component's
 * tweens.
 */
#include "match/widgets/StarOverlayUIManager.h"

#include "core/sound/Sounds.h"
#include "engine/tween/Tween.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr float kGrowSeconds = 1.1F;
constexpr float kFlySeconds = 0.6F;
constexpr float kFlightHeight = 600;
// 1.1 + 0.6 = 1.7 s, the length of the sequence in AnimateToHUD, so the mark appears in the row as
// the large one arrives.
constexpr float kLandingDelay = kGrowSeconds + kFlySeconds;
// About 0.57 s. A time-out of the player's thus reaches the row while the large clock is still
// growing.
constexpr float kQuickDelay = kLandingDelay / 3;

struct Announcement {
    const char* logLine;
    const char* sound;
    float delay;
};

// In the order of FeedbackTypes.
constexpr Announcement kAnnouncements[] = {
    {"StartOverlay :: ShowGoPositiveForPlayer", "sfxAnswerIsCorrect", kLandingDelay},
    {"StartOverlay :: ShowGoNegativeForPlayer", "sfxAnswerIsWrong", kLandingDelay},
    {"StartOverlay :: ShowGoTimeOutForPlayer", "sfxAnswerTimeOut", kQuickDelay},
};

}  // namespace

void StarOverlayUIManager::ShowPuzzle(int puzzleIndex, int puzzleCount) {
    view_.goProfileForPlayer->ShowPuzzle(puzzleIndex, puzzleCount);
    view_.goProfileForOpponent->ShowPuzzle(puzzleIndex, puzzleCount);
}

void StarOverlayUIManager::ShowForPlayer(FeedbackTypes type, int puzzleIndex, bool playAnim) {
    const auto kind = static_cast<std::size_t>(type);
    const Announcement& announcement = kAnnouncements[kind];
    Log::Info(announcement.logLine);
    if (playAnim) {
        AnimateToHUD(*view_.overlays[kind]);
        OndrixUtils::PlaySoundFX(announcement.sound);
    }
    view_.goProfileForPlayer->AddFeedback(puzzleIndex, type, playAnim ? announcement.delay : 0);
}

void StarOverlayUIManager::ShowForOpponent(FeedbackTypes type, int puzzleIndex, bool playAnim) {
    view_.goProfileForOpponent->AddFeedback(puzzleIndex, type, playAnim ? kQuickDelay : 0);
}

void StarOverlayUIManager::RevertLastFeedback(int puzzleIndex) {
    // The mark taken back may still be in flight. The opponent has no large mark, so their revert
    // touches the row alone.
    HideOverlays();
    view_.goProfileForPlayer->RevetFeedBack(puzzleIndex);
}

void StarOverlayUIManager::RevertLastFeedbackOpp(int puzzleIndex) {
    view_.goProfileForOpponent->RevetFeedBack(puzzleIndex);
}

void StarOverlayUIManager::HideOverlays() {
    tween::Kill(*this);
    for (const auto& overlay : view_.overlays) overlay->SetActive(false);
}

void StarOverlayUIManager::AnimateToHUD(Node& overlay) {
    Log::Info("StartOverlay :: AnimateToHUD :: Player");
    HideOverlays();
    // An earlier flight leaves the overlay 600 up, transparent and at half size, so everything is
    // set back before it grows again.
    overlay.SetActive(true).SetOffset({}).SetOpacity(1).SetScale(0);
    tween::Sequence(*this)
        .Append(tween::Scale(overlay, 1, kGrowSeconds).SetEase(Ease::OutBack))
        .Append(tween::MoveOffset(overlay, {0, kFlightHeight}, kFlySeconds).SetEase(Ease::InSine))
        .Join(tween::Fade(overlay, 0, kFlySeconds))
        .Join(tween::Scale(overlay, 0.5F, kFlySeconds).SetEase(Ease::InSine));
}

}  // namespace torvik
