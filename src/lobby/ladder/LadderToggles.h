// The switches that draw an item of the ladder locked or unlocked.
#pragma once

#include <vector>

#include "engine/draw/Image.h"
#include "ui/widgets/GameText.h"

namespace torvik {

// Lets a caller switch an item without knowing its parts. Both calls set a complete look and
// toggle nothing, so repeating one has no further effect.
class IToggle : public Component {
public:
    virtual void Disable() = 0;
    virtual void Enable() = 0;
};

// What changes between the two looks.
struct LockLook {
    // Const, because it changes the nodes that the look refers to and not the look itself.
    void SwitchFace(bool isEnabled) const;
    void SwitchTexts(bool isEnabled) const;

    Ref<Image> baseContainer;
    Sprite disabledSprite;
    Sprite enabledSprite;
    std::vector<Ref<GameText>> rewardTexts;
    Ref<Image> rewardContainer;
    Color disabledColor;
    Color enabledColor;
    // Active exactly while the item is disabled, the inverse of the flag.
    Ref<Node> lockedPanel;
};

class MainMSDisabler final : public IToggle {
public:
    explicit MainMSDisabler(LockLook look) : look_(std::move(look)) {}

    void Disable() override;
    void Enable() override;
    // Recolours the texts and their container alone; the sprite and the locked panel stay as they
    // are.
    void SwitchTexts(bool isEnabled) { look_.SwitchTexts(isEnabled); }

private:
    LockLook look_;
};

class SubMSDisabler final : public IToggle {
public:
    SubMSDisabler(LockLook look, Ref<Node> claimedTick)
        : look_(std::move(look)), claimedTick_(std::move(claimedTick)) {}

    void Disable() override { SwitchItems(false); }
    void Enable() override { SwitchItems(true); }
    void SwitchItems(bool isEnable);

private:
    LockLook look_;
    // May be null. Otherwise it shows only in the enabled look.
    Ref<Node> claimedTick_;
};

}  // namespace torvik
