/*
 * Lays out the gift boxes and plays their movements; what they hold is decided outside. A tap goes
 * through OnBoxOpenRequest to the listener, which can then await OpenBox for the number of the
 * tapped box. RefreshView hides the rewards, shuffles the boxes and unlocks them. interactable_
 * gates the taps, and currentBox_ carries the tapped box from one step to the next.
 */
#include "economy/daily/DailyRewardView.h"

#include <algorithm>

#include "core/sound/Sounds.h"
#include "economy/wallet/BaseCombinedEconomyModel.h"
#include "engine/tween/Tween.h"

namespace torvik {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kFocusAlpha = 0.6F;

// Starts work that reports its end through a callback, and waits for that.
Future<> WhenDone(const std::function<void(Action)>& start) {
    // The callback holds its own copy of the promise, because this function may return before the
    // work is over.
    const Promise<> done;
    start(Action::Unowned([done] { done.Resolve(); }));
    return done.GetFuture();
}

}  // namespace

void DailyRewardView::Show() {
    UIPanel::Show();
    onShown_();
}

void DailyRewardView::SetInteractable(bool interactable) {
    interactable_ = interactable;
    view_.prompt->SetActive(interactable);
    // Either value takes the notice away, so it goes as soon as a box is staged.
    view_.exhaustedTxt->GetNode().SetActive(false);
}

void DailyRewardView::OnRewardsExhausted() const {
    view_.exhaustedTxt->GetNode().SetActive(true);
    view_.exhaustedTxt->SetText("Please comeback tomorrow");
}

void DailyRewardView::DisplayBoxes(int count) {
    // The grid goes by its size, which a hidden node does not have.
    const bool wasShown = GetNode().IsActive();
    GetNode().SetActive(true);
    for (int index = 0; index < count; ++index) {
        RewardBox& box = view_.makeBox(index);
        box.ListenClick({this, &DailyRewardView::OnBoxOpenRequest});
        box.ResetBox();
        boxPool_.emplace_back(box);
    }
    ArrangeBoxes(boxPool_);
    GetNode().SetActive(wasShown);
}

void DailyRewardView::ArrangeBoxes(const std::vector<Ref<RewardBox>>& boxes) const {
    view_.gridArranger->AddToGrid({boxes.begin(), boxes.end()});
}

bool DailyRewardView::HasClosedBox() const {
    // An empty pool gives false, so without boxes there is nothing to open.
    return std::ranges::any_of(boxPool_, [](const Ref<RewardBox>& box) { return box->isActive(); });
}

void DailyRewardView::OpenEmptyBoxes(int count) const {
    // Counts back from the end: with six boxes and a count of 2, those at 5 and 4 are emptied. A
    // count above the pool's size empties them all.
    for (auto box = boxPool_.rbegin(); box != boxPool_.rend() && count > 0; ++box, --count)
        (*box)->MakeBoxEmpty();
}

void DailyRewardView::HideBoxes(int index) {
    view_.gridArranger->RemoveFromGrid(index);
    boxPool_.erase(boxPool_.begin() + index);
}

void DailyRewardView::RevealBoxes(const std::vector<std::string>& rewardIds, const Action& onRevealed) const {
    for (const auto& box : boxPool_) {
        if (box->isActive())
            box->ShowReward(rewardInfo_->GetRewardInfo(rewardIds.at(static_cast<std::size_t>(box->id()))));
    }
    onRevealed();
}

void DailyRewardView::ConcealBoxes() const {
    for (const auto& box : boxPool_) {
        if (box->isActive()) box->HideReward();
    }
}

void DailyRewardView::RefreshView(float delay) {
    // An earlier refresh still waiting could otherwise unlock the boxes in the middle of the new
    // shuffle.
    refreshing_.Stop();
    refreshing_ = Run(RefreshViewFlow(delay));
}

Task<> DailyRewardView::RefreshViewFlow(float delay) {
    co_await Seconds(delay);
    view_.gridArranger->RefreshIndex();
    ConcealBoxes();
    co_await Seconds(0.8F);
    co_await WhenDone([this](Action done) { view_.gridArranger->Shuffle(std::move(done)); });
    SetInteractable(true);
}

void DailyRewardView::OnBoxOpenRequest(RewardBox& box) {
    if (!interactable_) return;
    // Set before the listener runs, since OpenBox works on it.
    currentBox_ = box;
    OndrixUtils::PlaySoundFX("DailyGiftOpening");
    onBoxOpenRequest_();
}

Task<int> DailyRewardView::OpenBox() {
    Node& box = currentBox_->GetNode();
    Node& focus = view_.focusHelper->GetNode();
    const Ref<Node> grid = box.Parent();
    // This position is relative to the grid, so it can be restored only once the box is back under
    // the grid.
    const Vec2 slot = box.LocalPosition();

    view_.gridArranger->PauseArranging();
    view_.focusHelper->SetAlpha(kFocusAlpha);
    box.SetParent(focus.SetActive(true), true);
    tween::MoveLocal(box, {}, kFlightSeconds);
    co_await tween::Scale(box, 2, kFlightSeconds);
    co_await WhenDone([this](Action done) { currentBox_->OpenBox(std::move(done)); });

    // Only the scaling was awaited; a move still running would pull the box away from the slot
    // restored below.
    tween::Kill(box);
    box.SetParent(*grid);
    box.SetScale(1).SetLocalPosition(slot);
    focus.SetActive(false);
    view_.gridArranger->ResumeArranging();
    co_return currentBox_->id();
}

}  // namespace torvik
