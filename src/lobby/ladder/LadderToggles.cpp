/*
 * Turns one flag into the locked or unlocked look of a ladder item. Both switches share LockLook
 * for sprites, colours and panel; the sub-milestone's adds a claimed tick.
 */
#include "lobby/ladder/LadderToggles.h"

namespace torvik {

void LockLook::SwitchFace(bool isEnabled) const {
    baseContainer->SetSprite(isEnabled ? enabledSprite : disabledSprite);
    lockedPanel->SetActive(!isEnabled);
}

void LockLook::SwitchTexts(bool isEnabled) const {
    const Color color = isEnabled ? enabledColor : disabledColor;
    for (const Ref<GameText>& text : rewardTexts) text->SetColor(color);
    rewardContainer->SetColor(color);
}

void MainMSDisabler::Disable() {
    look_.SwitchFace(false);
    SwitchTexts(false);
}

void MainMSDisabler::Enable() {
    look_.SwitchFace(true);
    SwitchTexts(true);
}

void SubMSDisabler::SwitchItems(bool isEnable) {
    look_.SwitchTexts(isEnable);
    look_.SwitchFace(isEnable);
    // The claimed tick is optional, and an item without one still switches its face and texts.
    if (claimedTick_) claimedTick_->SetActive(isEnable);
}

}  // namespace torvik
