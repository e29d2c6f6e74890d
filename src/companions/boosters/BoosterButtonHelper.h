// One button of the booster bar: its three looks, its price or stock, and the hand that points at it.
#pragma once

#include <string>

#include "economy/CostDetails.h"
#include "engine/input/Button.h"
#include "lobby/tutorial/FTUEFunction.h"
#include "ui/widgets/CountIndicator.h"

namespace torvik {

class BoosterButtonHelper final : public Component {
public:
    struct Look {
        Sprite face;
        Color textColor;
    };

    struct View {
        Ref<Button> boosterButton;
        Ref<GameText> buttonText;
        // Where extra time shows the seconds that it adds.
        Ref<GameText> additionalText;
        // The plate under the button, with the coin that goes with a price.
        Ref<Image> costPanel;
        Ref<Node> costIcon;
        Ref<GameText> costText;
        Ref<CountIndicator> boosterCountText;
        Ref<FTUEFunction> handPointer;

        Look enabled;
        Look disabled;
        // While the booster is at work.
        Look active;
        Look costEnabled;
        Look costDisabled;
    };

    explicit BoosterButtonHelper(View view) : view_(std::move(view)) {}

    Button& GetButton() const { return *view_.boosterButton; }
    FTUEFunction& HandPointer() const { return *view_.handPointer; }
    void ShowHandPointer(bool shown) const { shown ? HandPointer().Show() : HandPointer().Hide(); }

    // Only an enabled button can be tapped, and only it keeps its hand pointer.
    using Component::SetEnabled;
    void SetEnabled();
    void SetDisabled();
    void SetActivated();

    // Nothing is "Free".
    void SetCost(int cost);
    void SetCost(const CostDetails& details);
    void SetAdditionalText(const std::string& text) { view_.additionalText->SetText(text); }
    void SetSprite(Sprite sprite);
    void SetCostPanelSprite(Sprite sprite);

private:
    void SetLook(const Look& look, bool isUsable);
    void SetCostLook(const Look& look);
    void ShowStock(bool inPlaceOfPrice);

    View view_;
};

}  // namespace torvik
