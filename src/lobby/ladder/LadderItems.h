// The rungs of the milestone ladder: an arena's card, a sub-milestone's, and the tick beside each on the bar.
// A card draws itself locked or unlocked through the IToggle on its node.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/Image.h"
#include "lobby/ladder/LadderData.h"
#include "lobby/ladder/MSConfig.h"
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

private:
    bool isLocked_ = false;
};

class MilestoneUIItem : public LadderItem {
public:
    struct View {
        // The frame of the arena's picture.
        Ref<Node> dp;
        Ref<GameText> msName;
        Ref<GameText> arenaIndex;
        Ref<GameText> trophiesRequiredText;
        Ref<GameText> rewardText;
        UnlockAnimation unlockAnimation;
        MSConfig config;
        std::vector<Ref<Node>> itemsToEnableOnFocus;
        // May be absent.
        Ref<MarketingMSView> marketingView;
    };

    explicit MilestoneUIItem(View view) : view_(std::move(view)) {}

    // `index` counts from 1.
    virtual void SetView(int index, const MSViewData& data);
    void SetProfile(const std::string& displayName);
    void SetMSDetails(int index, int trophies, const BaseCombinedEconomyModel& reward);
    void SetFocus(bool isFocus);
    // It shows as unlocked at once; the listener hears when the animation, if there is one, has ended.
    void Unlock(bool animate, Action listener = {});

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
    // With animation it shakes first, and only then calls back and shows as unlocked.
    void Unlock(bool animate, Action onComplete = {});
    bool isHidden() const { return !GetNode().IsActive(); }
    void Hide(bool state) { GetNode().SetActive(!state); }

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

    bool isTicked() const { return isTicked_; }
    // An animation always ends on the ticked look, and changes nothing else.
    void SetTick(bool state, bool animate);
    void UnTick() { SetTick(false, false); }

private:
    View view_;
    bool isTicked_ = false;
};

}  // namespace torvik
