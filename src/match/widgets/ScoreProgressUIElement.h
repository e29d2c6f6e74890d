// One side's score, which counts up to a new total with sparks and a sound.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class Label;
class Particles;

class ScoreProgressUIElement final : public Component {
public:
    struct View {
        bool isPlayer = false;
        Ref<Label> txtProgressBarText;
        Ref<Particles> goFireParticleSystem;
    };

    explicit ScoreProgressUIElement(View view) : view_(std::move(view)) {}

    // It replaces a count that is still running.
    void SetScore(int newScore, float duration = 0, float offsetDelay = 0);

private:
    void OnCreated() override { Show(0); }
    void MeterTo(int newScore, float duration, float offsetDelay);
    Task<> WaitAndDisableTheParticleSystem(float duration, float offsetDelay);
    void Show(int score);
    void StopEffects();
    const char* Sound() const { return view_.isPlayer ? "ScoreUpdate_Player" : "ScoreUpdate_Opp"; }

    View view_;
    int intCurrentScore_ = 0;
};

}  // namespace torvik
