#include "scenes/overlays/SceneFade.h"

#include "core/Constants.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "scenes/init/Splash.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"

namespace torvik::scenes {
namespace {

constexpr float kSceneSeconds = 0.25F;
constexpr float kSheetSeconds = 0.12F;
constexpr float kCurtainHoldSeconds = 0.5F;
// What cannot be seen cannot be tapped.
constexpr float kFaintestSheet = 0.2F;

// Not a tween: a battle kills those wholesale, and a veil must never be left hanging.
Task<> Fade(Ref<Node> node, float from, float to, float seconds) {
    for (float elapsed = 0; node && elapsed < seconds; elapsed += Time::RealDelta()) {
        node->SetOpacity(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    if (node) node->SetOpacity(to);
}

class SceneFade final : public Component {
public:
    SceneFade(Node& editionSky, Node& arenaSky) : editionSky_(editionSky), arenaSky_(arenaSky) {}

private:
    void OnStarted() override {
        previous_ = Scenes::ActiveName();
        Scenes::Loaded().Subscribe(this, &SceneFade::OnSceneLoaded);
    }

    void OnSceneLoaded(const std::string& scene) {
        if (scene != Scenes::ActiveName()) {
            Run(Fade(Scenes::RootOf(scene), kFaintestSheet, 1, kSheetSeconds));
            return;
        }
        // The sky that was on screen, so that only what stood before it changes.
        const bool leftTheSplash = std::exchange(previous_, scene) == SceneNameConstants::init;
        editionSky_.SetActive(leftTheSplash);
        arenaSky_.SetActive(!leftTheSplash);
        lifting_.Stop();
        lifting_ = Run(Fade(GetNode(), 1, 0, kSceneSeconds));
    }

    Node& editionSky_;
    Node& arenaSky_;
    std::string previous_;
    Routine lifting_;
};

}  // namespace

void AddSceneFade(Node& parent) {
    // Under the counter bar, which stays from scene to scene, and under the doors that open on a battle.
    Node& veil = parent.AddChild("SceneFade").Fill().SetSortingOrder(layer::kHud - 1);
    veil.IgnorePointer().SetOpacity(0);
    Node& editionSky = veil.AddChild().Fill();
    AddEditionBackdrop(editionSky);
    Node& arenaSky = veil.AddChild().Fill();
    AddArenaBackdrop(arenaSky);
    veil.Add<SceneFade>(editionSky, arenaSky);
}

void LingeringCurtain::OnCreated() {
    Scenes::Leaving().Subscribe(this, [this] {
        if (GetNode().IsActiveInTree() && !lingering_.IsRunning()) lingering_ = Run(Linger());
    });
}

Task<> LingeringCurtain::Linger() {
    Scenes::KeepAcrossLoads(GetNode().SetSortingOrder(layer::kPopup - 1).IgnorePointer());
    co_await Fade(GetNode(), 1, 1, kCurtainHoldSeconds);
    co_await Fade(GetNode(), 1, 0, kSceneSeconds);
    GetNode().Destroy();
}

}  // namespace torvik::scenes
