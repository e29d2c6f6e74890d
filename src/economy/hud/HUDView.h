// The counter bar at the top of the screen: coins, trophies, the shop button and the settings button. It
// outlives the scenes, follows the wallet, and shows or hides itself as they change.
#pragma once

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

private:
    struct ShownCounter {
        CounterView view;
        std::string_view updatedLog;
        Routine delayedUpdate;

        void Write(int count);
    };

    void OnCreated() override;
    void UpdateCoinCount(int newCount, int oldCount, bool playAnim);
    void UpdateTrophyCount(int newCount, int oldCount, bool playAnim);
    void Update(ShownCounter& counter, int newCount, int oldCount, bool playAnim);
    Task<> WaitABitBeforeHudUpdate(ShownCounter* counter, int newCount);

    Task<> ShowHud();
    Task<> HideHud();
    void SetCountersShown(bool shown);
    void OnSceneChanged(const std::string& scene);
    void OnSceneUnload();
    void SwitchShopButtons(bool state);
    void OnCoinShopButtonClick();
    void OnSettingsButtonClick();

    ShownCounter coins_;
    ShownCounter trophies_;
    Ref<Button> shopButton_;
    Ref<Button> settingsButton_;
};

}  // namespace torvik::Hud
