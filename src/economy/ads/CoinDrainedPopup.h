// Offers an ad to a player who cannot pay for a hint, a retry or the entry fee. Whoever opened it hears
// whether the ad was watched, and asks for the coins; or, however the popup goes without its ad, that it was
// turned down.
#pragma once

#include <string>

#include "core/popups/PopupModels.h"
#include "engine/input/Button.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class CoinDrainedPopup final : public Popup {
public:
    struct View {
        Ref<Button> watchAdButton;
        Ref<Button> closeButton;
        // "Get 50 Coins", and the bare number.
        Ref<GameText> reward;
        Ref<GameText> amount;
    };
    explicit CoinDrainedPopup(View view) : view_(std::move(view)) {}

    void Close() override;
    void Configure(const std::any& config) override;
    void JustHide() override;
    void Show(Action onCloseListener) override;

private:
    void OnCreated() override;
    std::string GetAdKey() const;
    void SetRewards();
    void OnWatchAdClick();
    void OnCloseButton();
    void TurnDown();

    View view_;
    PopupModels::OOCPopup model_;
    std::string currentKey_;
};

}  // namespace torvik
