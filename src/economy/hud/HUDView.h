// The counter bar at the top of the screen: coins, trophies, the shop button and the settings button. It
// outlives the scenes, follows the wallet, and shows or hides itself as they change.
#pragma once

#include <string>

#include "economy/EconomyFwd.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace torvik {
class Button;
class Label;
}  // namespace torvik

namespace torvik::Hud {

class HUDView final : public Component {
public:
    struct CounterView {
        Ref<Node> root;
        Ref<Node> icon;
        Ref<Label> countText;
        // Shows a change for a moment before the number takes it in.
        Ref<Node> badge;
        Ref<Label> badgeText;
        Color gainColor;
        Color lossColor;
    };
    struct View {
        CounterView coins;
        CounterView trophies;
        Ref<Button> shopButton;
        Ref<Button> settingsButton;
    };
    explicit HUDView(View view);

    Node& hudRect() const { return GetNode(); }
    const Ref<Node>& coinHudPosition() const { return coins_.view.icon; }
    const Ref<Node>& trophyHudPosition() const { return trophies_.view.icon; }

    void OnCoinShopButtonClick();
    void OnSettingsButtonClick();

private:
    struct ShownCounter {
        CounterView view;
        Routine delayedUpdate;

        void Write(int count);
        // False when the number was written at once, and no delayed update is to follow.
        bool BeginUpdate(int newCount, int oldCount, bool playAnim);
        Task<> WriteAfterBadge(int newCount);
    };

    void OnCreated() override;
    void UpdateCoinCount(int newCount, int oldCount, bool playAnim);
    void UpdateTrophyCount(int newCount, int oldCount, bool playAnim);
    Task<> WaitABitBeforeHudUpdateCoin(int newCount);
    Task<> WaitABitBeforeHudUpdateTrophy(int newCount);
    void ShowHud() { Run(ShowHudView()); }
    void HideHud() { Run(HideHudView()); }
    Task<> ShowHudView();
    Task<> HideHudView();
    void SetCountersShown(bool shown);
    void OnSceneChanged(const std::string& scene);
    void OnSceneUnload();
    void SetupShopButtons();
    void SwitchShopButtons(bool state);

    ShownCounter coins_;
    ShownCounter trophies_;
    Ref<Button> shopButton_;
    Ref<Button> settingsButton_;
};

}  // namespace torvik::Hud
