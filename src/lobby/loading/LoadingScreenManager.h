// The screens that cover waits: the loop on the splash, and the curtain that falls when a scene is left.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class Animator;
class Label;

namespace Ondrix {

// Hidden until a transition is announced; it then stays until its scene goes.
class LoadingScreenManager final : public Component {
public:
    static constexpr const char* kIdleState = "LoadingScreen_Major_Idle";
    static constexpr const char* kIntroState = "LoadingScreen_Major_IntroAnim";

    struct View {
        Ref<Animator> anAnimator;
        Ref<Node> caMainCanvas;
        Ref<Label> tmpTagLine;
    };

    explicit LoadingScreenManager(View view) : view_(std::move(view)) {}

private:
    void OnStarted() override;
    void OnScreenTransitionRequested();

    View view_;
};

}  // namespace Ondrix

using Ondrix::LoadingScreenManager;

// Switches the matchmaking scene's loading screen on.
class MatchMakingSceneManager final : public Component {
public:
    explicit MatchMakingSceneManager(Ref<Node> goLoadingScreen)
        : goLoadingScreen_(std::move(goLoadingScreen)) {}

private:
    void OnStarted() override { goLoadingScreen_->SetActive(true); }

    Ref<Node> goLoadingScreen_;
};

// Steps aside while the strength choice is on screen.
class LoadingLooperView final : public Component {
private:
    void OnCreated() override;
    void OnExpertiseShowing() { GetNode().SetActive(false); }
    void OnExpertiseReady() { GetNode().SetActive(true); }
};

}  // namespace torvik
