// The rungs of the milestone ladder: an arena's card, a sub-milestone's, and the tick beside each on the bar.
// A card draws itself locked or unlocked through the IToggle on its node.
#pragma once

#include <functional>

#include "engine/draw/Image.h"
#include "lobby/ladder/LadderData.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class IAnimationHelper;
class MarketingMSView;

// Plays an unlock animation over the node.
using UnlockAnimation = std::function<IAnimationHelper&(Node& parent)>;

class LadderItem : public Component {
public:
    bool isLocked() const { return isLocked_; }
    void Lock(bool state);
    // Ends when its animation has.
    virtual Task<> Unlock() = 0;

private:
    bool isLocked_ = false;
};

class MilestoneUIItem final : public LadderItem {
public:
    struct View {
        Ref<GameText> msName;
        Ref<GameText> arenaIndex;
        Ref<GameText> trophiesRequiredText;
        Ref<GameText> rewardText;
        UnlockAnimation unlockAnimation;
        std::vector<Ref<Node>> itemsToEnableOnFocus;
        Ref<MarketingMSView> marketingView;
    };
    explicit MilestoneUIItem(View view) : view_(std::move(view)) {}

    // `index` counts from 1.
    void SetView(int index, const MSViewData& data);
    void SetFocus(bool isFocus);
    Task<> Unlock() override;

private:
    View view_;
};

class SubMilestoneView final : public LadderItem {
public:
    struct View {
        Ref<GameText> countText;
        Ref<GameText> displayNameText;
    };
    explicit SubMilestoneView(View view) : view_(std::move(view)) {}

    void SetView(const MSChildViewData& viewData);
    Task<> Unlock() override;

private:
    View view_;
};

class TickObject final : public Component {
public:
    struct View {
        Ref<Image> image;
        Sprite ticked;
        Sprite unticked;
        UnlockAnimation unlockAnimation;
    };
    explicit TickObject(View view) : view_(std::move(view)) {}

    void SetTick(bool state) { view_.image->SetSprite(state ? view_.ticked : view_.unticked); }
    void TickWithAnimation();

private:
    View view_;
};

}  // namespace torvik
