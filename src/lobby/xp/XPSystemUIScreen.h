// Plays the last award of XP point by point, with a celebration at each new level, and then waits for a tap.
// It does not remove itself: it raises HideExpProgressEvent for whoever opened it.
#pragma once

#include <string>

#include "engine/input/Button.h"
#include "engine/input/Slider.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class XPSystemUIScreen final : public Component {
public:
    struct View {
        // Covers the screen.
        Ref<Button> tapArea;
        Ref<Slider> goProgressBar;
        Ref<GameText> goProgressMetric;
        Ref<GameText> goXPLevelReadoutText;
        Ref<Node> goTapToContinueText;
        Ref<GameText> goCaptionText;
        Ref<Node> goLevelUpCelebration;
    };

    explicit XPSystemUIScreen(View view) : view_(std::move(view)) {}

private:
    void OnStarted() override;
    Task<> Show(int awardedXp);
    Task<> CountUp(float delay);
    Task<> LevelUp();
    Task<> Finish();
    int Threshold() const;
    void UpdateElements() const;
    void MoveBar(float seconds);
    void Close(const std::string& how);

    View view_;
    int currXp_ = 0;
    int currLevel_ = 1;
    int remainingXp_ = 0;
    bool unloadingStarted_ = false;
};

}  // namespace torvik
