/*
 * Turns item counts into ticks and trophy counts into the filler's height. The bar's height, less
 * an offset, is split into equal segments, and the filler eases towards its target frame by frame.
 * Initialize sets the segment size before the filler's height, which is computed from it.
 */
#include "lobby/ladder/MilestoneProgressBarView.h"

#include "lobby/ladder/LadderItems.h"

namespace torvik {

void PBFiller::SetTrophyCount(int count) {
    if (view_.trophyText) view_.trophyText->SetText(count);
}

void PBFiller::SetHeight(float newHeight) {
    StopRoutines();
    GetNode().SetHeight(newHeight);
    // The event is emptied before it is raised, so a listener that starts another fill subscribes
    // to the new event and is not lost with the old one.
    std::exchange(onAnimComplete_, {}).Raise();
}

void PBFiller::FillWithAnimation(float newHeight, Action onComplete) {
    onAnimComplete_.Subscribe(std::move(onComplete));
    StopRoutines();
    Run(Fill(newHeight));
}

Task<> PBFiller::Fill(float target) {
    // Each frame covers a share of what is left: from 0 to 100 at speed 0.5 it passes 50, 75 and
    // 87.5. The steps keep shrinking, so the loop stops within 0.1 and SetHeight lands on the
    // exact target.
    for (float current = height(); std::abs(target - current) > 0.1F;) {
        current += (target - current) * Clamp01(view_.fillSpeed);
        GetNode().SetHeight(current);
        co_await NextFrame();
    }
    SetHeight(target);
}

bool PBFiller::CheckHeadReached(float desiredHeight) const {
    return desiredHeight <= view_.head->LocalPosition().y + view_.head->Size().y;
}

void MilestoneProgressBarView::Initialize(int itemsCount, int itemsUnlocked, int trophies) {
    SetFillerOffset();
    UpdateView(itemsCount, itemsUnlocked);
    view_.filler->SetTrophyCount(trophies);
    view_.filler->SetHeight(CalculateTrophyProgress(trophies));
}

void MilestoneProgressBarView::UpdateView(int itemsCount, int itemsUnlocked) {
    AddTicks(itemsCount - static_cast<int>(ticks_.size()));
    totalItems_ = itemsCount;
    UpdateTicks(itemsUnlocked);
    SetSegmentSize(itemsCount);
}

void MilestoneProgressBarView::UpdateWithAnimation(int itemsCount, int itemsUnlocked,
                                                   const Action& listener) {
    totalItems_ = itemsCount;
    UpdateTicks(itemsUnlocked - 1);
    // Ticks are stored from the top down: with 8 ticks and 3 unlocked, index 5 is the third from
    // the bottom. The number unlocked must lie between 1 and the tick count, or at() throws.
    ticks_.at(ticks_.size() - static_cast<std::size_t>(itemsUnlocked))->SetTick(true, true);
    listener();
}

void MilestoneProgressBarView::UpdateTrophy(int newCount, bool anim, Action onComplete) {
    view_.filler->SetTrophyCount(newCount);
    if (anim) view_.filler->FillWithAnimation(CalculateTrophyProgress(newCount), std::move(onComplete));
}

void MilestoneProgressBarView::AddTicks(int count) {
    for (int added = 0; added < count; ++added) ticks_.emplace_back(view_.tickImage());
}

void MilestoneProgressBarView::UpdateTicks(int count) {
    int position = static_cast<int>(ticks_.size());
    // With 5 ticks and a count of 2, position runs from 4 down to 0, and the last two ticks are
    // set.
    for (const Ref<TickObject>& tick : ticks_) tick->SetTick(--position < count, false);
}

void MilestoneProgressBarView::SetSegmentSize(int totalItems) {
    // A bar 1301 high with an offset of 301 and 10 items gets segments of 100. The item count must
    // not be zero.
    segmentSize_ = (GetNode().Size().y - view_.barOffset) / static_cast<float>(totalItems);
}

// The map also lists the sub-milestones that are still hidden, which could lead past the bar's end.
float MilestoneProgressBarView::CalculateTrophyProgress(int trophies) const {
    // The first tick sits at the offset, so 10 items span 9 segments; at 100 each and an offset of
    // 10, the filler stops at 910.
    const auto lastTick = static_cast<float>(totalItems_ - 1);
    return fillerOffset_ + segmentSize_ * std::min(SegmentsFilled(progressMap_, trophies), lastTick);
}

float MilestoneProgressBarView::CalculatePercentage(int itemsCount, int itemsUnlocked) {
    return static_cast<float>(itemsUnlocked) / static_cast<float>(itemsCount);
}

}  // namespace torvik
