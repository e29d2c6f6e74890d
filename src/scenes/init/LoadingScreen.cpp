/*
 * Builds the curtain from two nested nodes and gives its manager the animator, the canvas and the
 * tag line. The animator sits on the outer node and has two states: idle keeps the opacity at 0,
 * and intro raises it.
 */
#include "scenes/init/LoadingScreen.h"

#include "engine/effects/Animator.h"
#include "lobby/loading/LoadingScreenManager.h"
#include "scenes/init/Splash.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlays/SceneFade.h"

namespace torvik::scenes {

Node& AddLoadingScreen(Node& root) {
    // Screen and canvas are switched off separately: the caller turns on the screen, while the
    // canvas is passed to the manager.
    Node& screen = root.AddChild("LoadingScreen").Fill().SetSortingOrder(layer::kLoading).SetActive(false);
    Node& canvas = screen.AddChild("canvas").Fill().SetActive(false);
    canvas.Add<LingeringCurtain>();
    AddEditionBackdrop(canvas);
    Node& words = canvas.AddChild().SetWidth(900).Column(30);
    AddHoppingPawns(words).SetPivot(anchor::kBottom).SetScale(1.6F);
    Label& tagLine = AddLabel(words, "", font::kHeading.Wrapped());

    Animator& animator = screen.Add<Animator>();
    animator.AddState(LoadingScreenManager::kIdleState, {0, [](Node& node, float) { node.SetOpacity(0); }})
        .AddState(LoadingScreenManager::kIntroState, {0.2F, [](Node& node, float t) { node.SetOpacity(t); }});
    screen.Add<LoadingScreenManager>(
        LoadingScreenManager::View{.anAnimator = animator, .caMainCanvas = canvas, .tmpTagLine = tagLine});
    return screen;
}

}  // namespace torvik::scenes
