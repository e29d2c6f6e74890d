/*
 * Plays the welcome and leaves it by whichever route finishes first: the animation's end plus a
 * delay, enough skip requests, or the longest stay. The routes may overlap, since each ends in
 * HandOver, which lets only the first one through.
 */
#include "lobby/story/FTUEIntroScene.h"

#include "core/analytics/AWSEventsManager.h"
#include "core/analytics/EventData.h"
#include "core/sound/Sounds.h"
#include "engine/scene/Scenes.h"
#include "lobby/story/Storytelling.h"

namespace torvik::Ondrix {
namespace {

constexpr float kPulseDelay = 0.665F;
constexpr float kLongestStay = 18.3F;

void SendEvent(const EventData& data) {
    // Without an AWSEventsManager in the scenes the event is dropped silently.
    if (const auto sink = Scenes::FindComponent<AWSEventsManager>()) sink->SendEvent(data);
}

}  // namespace

void FTUEIntroScene::OnStarted() {
    view_.goPulseAnimation->SetActive(false);
    OndrixUtils::PlaySoundFX("sfxIntroScene1");
    Run(WaitAndStartPulsingAnimation());
    SendEvent(AnalyticsEventBuilders::BuildMilestone("ftue", "splash_screen_shown", 1));
    SendEvent(AnalyticsEventBuilders::BuildMilestone("ftue", "welcome_screen_shown", 2));
}

Task<> FTUEIntroScene::WaitAndStartPulsingAnimation() const {
    co_await Seconds(kPulseDelay);
    view_.goPulseAnimation->SetActive(true);
}

void FTUEIntroScene::OnFtueSkipRequest() {
    // With a count of 3 the third request finishes the scene, and later ones pass the test too.
    if (++ftueSkipRequest_ >= view_.ftueSkipcount) FinishFTUE(true);
}

void FTUEIntroScene::FinishFTUE(bool force) {
    // Started before the check below, so that a skip during the finish delay still takes effect at
    // once; the check only keeps the event from being sent twice.
    Run(FinishFTUEFlow(force));
    if (std::exchange(isFinishing_, true)) return;
    SendEvent(AnalyticsEventBuilders::BuildMilestone("ftue", "first_battle_screen_shown", 3));
}

Task<> FTUEIntroScene::FinishFTUEFlow(bool instant) {
    if (!instant) co_await Seconds(view_.ftueFinishDelay);
    HandOver();
}

Task<> FTUEIntroScene::WaitAndTransitionOutOfScene() {
    co_await Seconds(kLongestStay);
    HandOver();
}

void FTUEIntroScene::HandOver() {
    if (!std::exchange(hasHandedOver_, true)) story::GoToDefaultNextNode();
}

}  // namespace torvik::Ondrix
