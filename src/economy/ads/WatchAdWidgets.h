// The watch-ad buttons of the lobby and the store, and the countdown that takes their place between two ads.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Button.h"
#include "ui/widgets/GameText.h"

namespace torvik {

// Shows what the current arena's ad pays, and asks for it. It hides its node if there is no such ad.
class RewardedAdComponent final : public Component {
public:
    struct View {
        // "lobbyAd" or "iapAd".
        std::string placementScreen;
        Ref<Button> button;
        // These show the bare number, and those "Get 50 Coins".
        std::vector<Ref<GameText>> rewardTexts;
        std::vector<Ref<GameText>> additionalRewardTexts;
    };
    explicit RewardedAdComponent(View view) : view_(std::move(view)) {}

    void WatchAd();

private:
    void OnStarted() override;
    void Refresh();
    void SetAdKey();
    void SetupAdProfile() const;
    void OnAdFinish(bool success) const;

    View view_;
    std::string adKey_;
    std::string placement_;
};

class CooldownAdUnit final : public Component {
public:
    struct View {
        // As AdCooldownManager::fixAdKey gives it.
        std::string adKey;
        Ref<GameText> timeRemainText;
        // Shown while the cooldown runs, and while an ad is allowed.
        std::vector<Ref<Node>> hideObjectOnAd;
        std::vector<Ref<Node>> showObjectOnAd;
    };
    explicit CooldownAdUnit(View view) : view_(std::move(view)) {}

private:
    void OnStarted() override { OnFrame(); }
    void OnFrame() override;

    View view_;
};

// A watch-ad button with a live face and a dead one.
class WatchAdButtonController final : public Component {
public:
    struct View {
        Ref<Button> watchAdButtonEnabled;
        Ref<Button> watchAdButtonDisabled;
        Ref<GameText> adRewardText;
        Ref<GameText> adRewardText1;
    };
    explicit WatchAdButtonController(View view) : view_(std::move(view)) {}

    void TurnOn() const { Turn(true); }
    void TurnOff() const { Turn(false); }
    void AddListener(Action listener) const {
        view_.watchAdButtonEnabled->onClick.Subscribe(std::move(listener));
    }
    void RemoveAllListeners() const { view_.watchAdButtonEnabled->onClick.Clear(); }
    void SetText(const std::string& text) const;

private:
    void Turn(bool isOn) const;

    View view_;
};

}  // namespace torvik
