/*
 * Shows one side's results as a row of stars, with a slot for each puzzle. RevetFeedBack sets the
 * row to a given progress at once, while AddFeedback picks the sprite and leaves
 * AddFeedbackAfterDelay to reveal it with a burst and a sound. Stars are shown and hidden by their
 * alpha, so one can take its sprite while still unseen.
 */
#include "match/widgets/IngameProfileManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/Logger.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/sound/Sounds.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"

namespace torvik {
namespace {

constexpr int kUsualSlots = 5;
constexpr int kBeginnerSlots = 3;
constexpr int kBeginnerBattles = 2;
constexpr std::array kTypeNames{"Star", "Cross", "TimeOut"};

}  // namespace

void ProfileStar::ReadyForGame() const {
    image->SetEnabled(true);
    particleContainer->SetActive(false);
}

void ProfileStar::SetAlpha(float alpha) const {
    image->SetAlpha(alpha);
}

void ProfileStar::Show(bool playAnim) const {
    SetAlpha(1);
    particleContainer->SetActive(playAnim);
    if (playAnim) tween::PunchScale(image->GetNode(), {1.5F, 1.5F}, 0.7F, 2, 0.3F);
}

void ProfileStar::Hide() const {
    SetAlpha(0);
    particleContainer->SetActive(false);
}

void ProfileStar::ShowBackground(bool show) const {
    backgroundImage->SetEnabled(show);
}

void IngameProfileManager::OnCreated() {
    for (const ProfileStar& star : view_.arrStars) star.ReadyForGame();
    RevetFeedBack(0);
    ShowSlots(kUsualSlots);
}

void IngameProfileManager::ShowSlots(int count) {
    // The first two battles show at most 3 slots: a count of 5 becomes 3, a count of 2 stays 2.
    if (CurrentBattleNumber() <= kBeginnerBattles) count = std::min(count, kBeginnerSlots);
    for (int i = 0; i < std::ssize(view_.arrStars); ++i) view_.arrStars[i].slot->SetActive(i < count);
}

void IngameProfileManager::ShowPuzzle(int index, int puzzleCount) {
    ShowSlots(puzzleCount);
    for (int i = 0; i < std::ssize(view_.arrStars); ++i) view_.arrStars[i].ShowBackground(i == index);
}

void IngameProfileManager::AddFeedback(int index, FeedbackTypes type, float delay) {
    // The enum's value is the index into both the names and the sprites, so the three orders must
    // agree.
    const auto kind = static_cast<std::size_t>(type);
    if (kind >= kTypeNames.size()) {
        throw std::invalid_argument(fmt::format(
            "IngameProfileManager :: AddFeedback :: {} :: Unimplemented FeedbackType: {}", playerId(), kind));
    }
    Logger::PrintFlowLog(fmt::format("{} :: Adding feedback :: {} to index = {} with delay {}", playerId(),
                                     kTypeNames.at(kind), index, delay));
    if (index < 0 || index >= std::ssize(view_.arrStars)) return;
    view_.arrStars[index].image->SetSprite(view_.sprites.at(kind));
    // One mark waits at a time: a new one drops an earlier one that is still in its delay.
    StopRoutines();
    Run(AddFeedbackAfterDelay(view_.arrStars[index], type, delay));
}

// The star is taken by value, so the routine does not hang on the caller's reference during the
// wait.
Task<> IngameProfileManager::AddFeedbackAfterDelay(ProfileStar star, FeedbackTypes type, float delay) {
    if (delay > 0) co_await Seconds(delay);
    star.Show(true);
    star.ShowBackground(false);
    OndrixUtils::PlaySoundFX(type == FeedbackTypes::Star ? "sfxStarFeedbackAdded" : "sfxBadFeedbackAdded");
}

void IngameProfileManager::RevetFeedBack(int index) {
    StopRoutines();
    // With index 2, stars 0 and 1 are shown without a burst, the rest are hidden, and star 2 gets
    // the background.
    for (int i = 0; i < std::ssize(view_.arrStars); ++i) {
        const ProfileStar& star = view_.arrStars[i];
        i < index ? star.Show(false) : star.Hide();
        star.ShowBackground(i == index);
    }
    Logger::PrintFlowLog(
        fmt::format("{} :: IngameProfileManager :: RevetFeedBack at = {}", playerId(), index));
}

}  // namespace torvik
