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
    struct View {
        // Rides on the filler's end.
        Ref<Node> head;
        // May be absent.
        Ref<GameText> trophyText;
        // The share of the remaining way that each frame covers.
        float fillSpeed = 1;
        float initialHeight = 0;
    };

    explicit PBFiller(View view) : view_(std::move(view)) {}

    float initialHeight() const { return view_.initialHeight; }
    float height() const { return GetNode().Size().y; }
    void SetTrophyCount(int count);
    // Both take over from a fill that is running, whose listeners hear when the new height is reached.
    void SetHeight(float newHeight);
    void FillWithAnimation(float newHeight, Action onComplete);
    bool CheckHeadReached(float desiredHeight) const;

private:
    void OnCreated() override { SetHeight(initialHeight()); }
    Task<> Fill(float target);

    View view_;
    Event<> onAnimComplete_;
};

class MilestoneProgressBarView final : public Component {
public:
    struct View {
        // Adds a tick below the others.
        std::function<TickObject&()> tickImage;
        Ref<PBFiller> filler;
        // The part of the bar's height that holds no segments.
        float barOffset = 301;
    };

    explicit MilestoneProgressBarView(View view) : view_(std::move(view)) {}

    // The trophies that each item needs, in ladder order.
    void SetTrophyMap(std::vector<int> progressMap) { progressMap_ = std::move(progressMap); }
    void Initialize(int itemsCount, int itemsUnlocked, int trophies);
    // The same, but the filler stays as it is.
    void UpdateView(int itemsCount, int itemsUnlocked);
    // Plays the tick of the highest unlocked item. The listener is called at once.
    void UpdateWithAnimation(int itemsCount, int itemsUnlocked, const Action& listener);
    // Without animation only the number changes.
    void UpdateTrophy(int newCount, bool anim, Action onComplete);

    void AddTicks(int count);
    // Ticks so many from the bottom up, and unticks the rest.
    void UpdateTicks(int count);
    void SetSegmentSize(int totalItems);
    void SetOffsets() { view_.barOffset = GetNode().Size().y; }
    void SetFillerOffset() { fillerOffset_ = view_.filler->initialHeight(); }

    // The filler's height for those trophies.
    float CalculateTrophyProgress(int trophies) const;
    static float CalculatePercentage(int itemsCount, int itemsUnlocked);
    float filledHeight() const { return view_.filler->height(); }

private:
    View view_;
    // The filler's height at the first tick.
    float fillerOffset_ = 10;
    std::vector<int> progressMap_;
    int totalItems_ = 0;
    float segmentSize_ = 0;
    // From the top down.
    std::vector<Ref<TickObject>> ticks_;
};

}  // namespace torvik
