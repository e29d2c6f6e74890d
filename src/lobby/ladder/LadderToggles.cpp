#include "lobby/ladder/LadderToggles.h"

namespace torvik {

void LockLook::Apply(bool isEnabled) const {
    const Color color = isEnabled ? enabledColor : disabledColor;
    baseContainer->SetSprite(isEnabled ? enabledSprite : disabledSprite);
    for (const Ref<GameText>& text : rewardTexts) text->SetColor(color);
    rewardContainer->SetColor(color);
    lockedPanel->SetActive(!isEnabled);
}

void SubMSDisabler::SwitchItems(bool isEnable) {
    look_.Apply(isEnable);
    if (claimedTick_) claimedTick_->SetActive(isEnable);
}

}  // namespace torvik
