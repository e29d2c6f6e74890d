// The two faces of an offer pack, its panel and its button in the lobby, and the countdown that both show.
#pragma once

#include <string>

#include "economy/store/SKUView.h"
#include "support/Clock.h"

namespace torvik::Economy::Purchasing {

// Counts down by the server's clock.
class TimerViewUpdater final : public Component {
public:
    explicit TimerViewUpdater(Ref<GameText> timerText, float refreshRate = 1)
        : timerText_(std::move(timerText)), refreshRate_(refreshRate) {}

    void Activate(UtcTime expireTime);
    void Deactivate();
    // Told once, when the time is up.
    void AddListener(Action onTimerFinished) { onTimerFinished_ = std::move(onTimerFinished); }

private:
    void OnEnabled() override;
    void OnFrame() override;
    // Answers with the time left.
    TimeSpan Refresh();

    Ref<GameText> timerText_;
    float refreshRate_;
    Action onTimerFinished_;
    UtcTime expireTime_;
    float timeSinceLastUpdate_ = 0;
    bool isTimerRunning_ = false;
};

class IAPPackButton final : public Component {
public:
    struct View {
        Ref<Button> button;
        Ref<TimerViewUpdater> timerView;
        Ref<Node> offerLabel;
        Ref<GameText> offerText;
    };
    explicit IAPPackButton(View view) : view_(std::move(view)) {}

    void AddListener(Action action) const { view_.button->onClick.Resubscribe(std::move(action)); }
    void SetOfferLabelText(const std::string& text) const { view_.offerText->SetText(text); }
    void EnableOfferLabels() const { view_.offerLabel->SetActive(true); }
    void DisableOfferLabels() const { view_.offerLabel->SetActive(false); }
    void SetRemainingTime(UtcTime expireTime) const { view_.timerView->Activate(expireTime); }
    void DeactivateTimer() const { view_.timerView->Deactivate(); }

private:
    View view_;
};

// A pack's panel, which also speaks for its lobby button. Both start hidden, without a discount or a
// countdown.
class PackView final : public Component {
public:
    struct View {
        Ref<OfferPriceSKU> skuView;
        Ref<TimerViewUpdater> timerView;
        // The buy button that shows a discount.
        Ref<Button> button;
        Ref<Button> closeButton;
        Ref<IAPPackButton> packButton;
        Ref<GameText> titleLabel;
    };
    explicit PackView(View view) : view_(std::move(view)) {}

    void SetPack(const BaseCombinedEconomyModel& reward, const std::string& price) const;
    void SetRewardData(const BaseCombinedEconomyModel& reward) const { view_.skuView->SetRewardData(reward); }
    void SetOfferPrice(const std::string& offerPrice, const std::string& originalPrice) const {
        view_.skuView->SetOfferPrice(offerPrice, originalPrice);
    }
    // In place of the layout's own title.
    void SetLabel(const std::string& title) const { view_.titleLabel->SetText(title); }

    void AddClickListener(const Action& onBuy) const;
    void AddCloseListener(Action onClose) const {
        view_.closeButton->onClick.Resubscribe(std::move(onClose));
    }
    void SetDiscount(const std::string& label) const;
    void SetTimeRemaining(UtcTime expireTime) const;
    void ListenTimerFinish(Action onTimerFinished) const {
        view_.timerView->AddListener(std::move(onTimerFinished));
    }

    void Activate() const;
    void Deactivate() const { GetNode().SetActive(false); }
    void ActivatePackButton();
    void DeactivateButton() const { view_.packButton->GetNode().SetActive(false); }

private:
    void OnPackButtonClick() const { Activate(); }

    View view_;
};

// One of the daily pack's three layouts.
using LimitedPackView = PackView;

}  // namespace torvik::Economy::Purchasing
