#include "lobby/ladder/LadderItems.h"

#include "engine/tween/Tween.h"
#include "lobby/ladder/LadderToggles.h"
#include "lobby/ladder/MarketingMSView.h"
#include "ui/effects/AnimationHelper.h"

namespace torvik {

void LadderItem::Lock(bool state) {
    isLocked_ = state;
    IToggle& toggle = *GetNode().Get<IToggle>();
    state ? toggle.Disable() : toggle.Enable();
}

void MilestoneUIItem::SetView(int index, const MSViewData& data) {
    Lock(data.isLocked);
    view_.msName->SetText(data.name);
    view_.arenaIndex->SetText(index);
    view_.trophiesRequiredText->SetText(data.trophiesReq);
    view_.rewardText->SetText(data.reward.economy.coins);
    if (view_.marketingView) view_.marketingView->SetUnlockDateView(data.unlockDate);
}

void MilestoneUIItem::SetFocus(bool isFocus) {
    for (const Ref<Node>& item : view_.itemsToEnableOnFocus) item->SetActive(isFocus);
}

Task<> MilestoneUIItem::Unlock() {
    const Promise<> played;
    view_.unlockAnimation(GetNode()).ListenComplete({this, [played] { played.Resolve(); }});
    Lock(false);
    if (view_.marketingView) view_.marketingView->Unlock();
    co_await played.GetFuture();
}

void SubMilestoneView::SetView(const MSChildViewData& viewData) {
    view_.countText->SetText(viewData.reward.economy.coins);
    view_.displayNameText->SetText(viewData.displayName);
    Lock(viewData.isLocked);
}

Task<> SubMilestoneView::Unlock() {
    co_await tween::ShakeScale(GetNode(), 0.5F, {.strength = 0.33F});
    Lock(false);
}

void TickObject::TickWithAnimation() {
    view_.unlockAnimation(GetNode()).ListenComplete({this, [this] { SetTick(true); }});
}

}  // namespace torvik
