/*
 * Fills the ladder's items from their view data and plays their unlocking. SetView may be called
 * again with new data, and ends up locking or opening the item's toggle through the shared Lock.
 * An animated Unlock reports back through the action it is given; without animation that action is
 * not called.
 */
#include "lobby/ladder/LadderItems.h"

#include "engine/tween/Tween.h"
#include "lobby/ladder/LadderToggles.h"
#include "lobby/ladder/MarketingMSView.h"
#include "ui/effects/AnimationHelper.h"

namespace torvik {

void LadderItem::Lock(bool state) {
    isLocked_ = state;
    // Needs an IToggle on the item's own node.
    IToggle& toggle = *GetNode().Get<IToggle>();
    state ? toggle.Disable() : toggle.Enable();
}

void MilestoneUIItem::SetView(int index, const MSViewData& data) {
    Lock(data.isLocked);
    SetProfile(data.name);
    SetMSDetails(index, data.trophiesReq, data.reward);
    if (view_.marketingView) view_.marketingView->SetUnlockDateView(data.unlockDate);
}

void MilestoneUIItem::SetProfile(const std::string& displayName) {
    view_.msName->SetText(displayName);
    // Clears the previous picture, so that setting a profile again doesn't stack a second one on
    // it.
    view_.dp->DestroyChildren();
    view_.config.GetSprite(displayName)(*view_.dp);
}

void MilestoneUIItem::SetMSDetails(int index, int trophies, const BaseCombinedEconomyModel& reward) {
    view_.arenaIndex->SetText(index);
    view_.trophiesRequiredText->SetText(trophies);
    view_.rewardText->SetText(reward.economy.coins);
}

void MilestoneUIItem::SetFocus(bool isFocus) {
    for (const Ref<Node>& item : view_.itemsToEnableOnFocus) item->SetActive(isFocus);
}

void MilestoneUIItem::Unlock(bool animate, Action listener) {
    // The animation runs on while the lines below open the item at once.
    if (animate) view_.unlockAnimation(GetNode()).ListenComplete(std::move(listener));
    Lock(false);
    if (view_.marketingView) view_.marketingView->Unlock();
}

void SubMilestoneView::SetView(const MSChildViewData& viewData) {
    view_.countText->SetText(viewData.reward.economy.coins);
    view_.displayNameText->SetText(viewData.displayName);
    Lock(viewData.isLocked);
}

void SubMilestoneView::Unlock(bool animate, Action onComplete) {
    if (!animate) return Lock(false);
    // Here the lock lasts until the shake is over, and the caller's action runs before it opens. A
    // shake killed without completing leaves the item locked.
    const auto onShaken = [this, onComplete] {
        onComplete();
        Lock(false);
    };
    // At the default 10 swings a second this makes 5 jolts, fading from 0.33 to 0.066.
    tween::ShakeScale(GetNode(), 0.5F, {.strength = 0.33F}).OnComplete({this, onShaken});
}

void TickObject::SetTick(bool state, bool animate) {
    if (animate) {
        view_.unlockAnimation(GetNode()).ListenComplete(
            {this, [this] { view_.image->SetSprite(view_.ticked); }});
        return;
    }
    view_.image->SetSprite(state ? view_.ticked : view_.unticked);
    isTicked_ = state;
}

}  // namespace torvik
