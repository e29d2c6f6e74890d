// The bar that runs up the ladder: one equal segment and one tick for each item shown, and a filler that
// carries the player's trophy count.
#pragma once

#include <functional>
#include <vector>

#include "ui/widgets/GameText.h"

namespace torvik {

class TickObject;

// Grows its node upwards.
class PBFiller final : public Component {
public:
    // `fillSpeed` is the share of the remaining way that each frame covers.
    PBFiller(Ref<GameText> trophyText, float fillSpeed)
        : trophyText_(std::move(trophyText)), fillSpeed_(Clamp01(fillSpeed)) {}

    float height() const { return GetNode().Size().y; }
    bool isFilling() const { return fill_.IsRunning(); }
    void SetTrophyCount(int count) { trophyText_->SetText(count); }
    // Both take over from a fill that is running.
    void SetHeight(float newHeight);
    void FillWithAnimation(float newHeight);

private:
    Task<> Fill(float target);

    Ref<GameText> trophyText_;
    float fillSpeed_;
    Routine fill_;
};

class MilestoneProgressBarView final : public Component {
public:
    struct View {
        // Adds a tick below the others.
        std::function<TickObject&()> addTick;
        Ref<PBFiller> filler;
        // The filler's height at the first tick.
        float fillerOffset = 10;
        // The part of the bar's height that holds no segments.
        float barOffset = 301;
    };
    explicit MilestoneProgressBarView(View view) : view_(std::move(view)) {}

    // The trophies that each item needs, in ladder order.
    void SetTrophyMap(std::vector<int> progressMap) { progressMap_ = std::move(progressMap); }
    void UpdateView(int itemsCount, int itemsUnlocked);
    // Plays the tick of the item at that position, from 0 at the bottom.
    void AnimateTick(int position);
    void UpdateTrophy(int newCount, bool anim);
    float filledHeight() const { return view_.filler->height(); }
    bool isFilling() const { return view_.filler->isFilling(); }

private:
    float CalculateTrophyProgress(int trophies) const;

    View view_;
    std::vector<int> progressMap_;
    // From the top down.
    std::vector<Ref<TickObject>> ticks_;
};

}  // namespace torvik
