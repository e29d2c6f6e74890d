#include "lobby/ladder/MilestoneProgressBarView.h"

#include "lobby/ladder/LadderItems.h"

namespace torvik {

void PBFiller::SetHeight(float newHeight) {
    fill_.Stop();
    GetNode().SetHeight(newHeight);
}

void PBFiller::FillWithAnimation(float newHeight) {
    fill_.Stop();
    fill_ = Run(Fill(newHeight));
}

Task<> PBFiller::Fill(float target) {
    for (float current = height(); std::abs(target - current) > 0.1F;) {
        current += (target - current) * fillSpeed_;
        GetNode().SetHeight(current);
        co_await NextFrame();
    }
    GetNode().SetHeight(target);
}

void MilestoneProgressBarView::UpdateView(int itemsCount, int itemsUnlocked) {
    while (std::ssize(ticks_) < itemsCount) ticks_.emplace_back(view_.addTick());
    int position = static_cast<int>(ticks_.size());
    for (const Ref<TickObject>& tick : ticks_) tick->SetTick(--position < itemsUnlocked);
}

void MilestoneProgressBarView::AnimateTick(int position) {
    ticks_.at(ticks_.size() - 1 - static_cast<std::size_t>(position))->TickWithAnimation();
}

void MilestoneProgressBarView::UpdateTrophy(int newCount, bool anim) {
    const float target = CalculateTrophyProgress(newCount);
    view_.filler->SetTrophyCount(newCount);
    anim ? view_.filler->FillWithAnimation(target) : view_.filler->SetHeight(target);
}

float MilestoneProgressBarView::CalculateTrophyProgress(int trophies) const {
    const auto segments = static_cast<float>(ticks_.size());
    const float segmentSize = (GetNode().Size().y - view_.barOffset) / segments;
    return view_.fillerOffset + segmentSize * std::min(SegmentsFilled(progressMap_, trophies), segments - 1);
}

}  // namespace torvik
