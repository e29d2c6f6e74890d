// The popups in which a reward is claimed while its coins fly to the counter bar. The reward is the player's
// before they open, so the claim callback runs exactly once however they end: whoever waits for it goes on.
#pragma once

#include "economy/rewards/RewardPanelView.h"
#include "engine/input/Button.h"
#include "ui/popups/Popup.h"

namespace torvik {

class RewardPopupBase : public Popup {
public:
    struct Content {
        Ref<GameText> headerText;
        Ref<GameText> popupMessage;
        RewardPanels panels;
    };

    void Close() override;
    void JustHide() override;
    void Show(Action onCloseListener) override;

protected:
    explicit RewardPopupBase(Content content) : content_(std::move(content)) {}

    const Content& content() const { return content_; }
    void SetReward(const BaseCombinedEconomyModel& reward, Action onClaim);
    // Runs the claim callback, unless it has run.
    void Accept() { std::exchange(onClaim_, {})(); }

private:
    void PutAway();

    Content content_;
    Action onClaim_;
};

// Ends when the last coin has landed on the counter bar.
Task<> FlyCoinsToHud(Ref<Node> origin);

// It commits nothing itself: the claim callback does.
class ClaimRewardPopup final : public RewardPopupBase {
public:
    ClaimRewardPopup(Content content, Ref<Button> claimButton, bool isAutoClaim = false)
        : RewardPopupBase(std::move(content)),
          claimButton_(std::move(claimButton)),
          isAutoClaim_(isAutoClaim) {}

    void Configure(const std::any& config) override;
    void Show(Action onCloseListener) override;

private:
    void OnCreated() override;
    Task<> Claim();

    Ref<Button> claimButton_;
    bool isAutoClaim_;
    bool userInteracted_ = false;
};

// It commits the coins; trophies and boosters stay pending.
class AutoClaimPopup final : public RewardPopupBase {
public:
    explicit AutoClaimPopup(Content content) : RewardPopupBase(std::move(content)) {}

    void Configure(const std::any& config) override;
    void Show(Action onCloseListener) override;
    void OnViewFinished() { Close(); }

private:
    Task<> Claim();
};

// A plain notice: all that it shows, and its way out, come from its scene.
class OutOfBoosterPopup final : public Popup {};

}  // namespace torvik
