/*
 * Builds the strip of coin and trophy counters with the shop and settings buttons, and hands its
 * parts to the HUD components. AddCounter makes one counter and returns references to the parts
 * that HUDView works with. AddCounterBar gathers two of these and both buttons in a single view,
 * then adds HUDView and after it HudManager, both on the bar's own node.
 */
#include "scenes/economy/CounterBar.h"

#include "economy/hud/HudManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"

namespace torvik::scenes {
namespace {

HUDView::CounterView AddCounter(Node& bar, Sprite picture, float width) {
    Node& root = bar.AddChild().SetSize(width, 84);
    // The pill begins 36 in from the left while the icon is placed at the very edge, so the
    // picture sticks out beyond the pill.
    AddPanel(root, surface::kPill).Fill({.left = 36});
    Node& icon = AddIcon(root, std::move(picture), 92).GetNode().Place(anchor::kLeft);
    Label& count = AddLabel(root, "0", font::kBody.Sized(50));
    count.GetNode().SetName("CountText").SetSize(170, 70).Place(anchor::kLeft, {96, 0});

    constexpr Box kBadge{.top = palette::kInk, .radius = Box::kRound, .border = 4, .borderColor = kWhite};
    Node& badge =
        AddPanel(root, kBadge).Pad({22, 4, 22, 6}).Place(anchor::kBottomLeft, anchor::kTop, {180, 10});
    PopInWhenShown(badge);
    return {.root = root,
            .icon = icon,
            .countText = count,
            .badge = badge,
            .badgeText = AddLabel(badge, "", font::kOnGlass),
            .gainColor = palette::kGood,
            .lossColor = palette::kBad};
}

}  // namespace

void AddCounterBar(Node& parent) {
    Node& page = AddPage(parent.AddChild("counterBar").Fill().SetSortingOrder(layer::kHud), {}).Column();
    Node& bar = page.AddChild().SetHeight(metrics::kHudHeight).Row(44).Pad(Insets::Axes(metrics::kMargin, 0));

    HUDView::View view;
    view.coins = AddCounter(bar, icon::kCoin, 350);
    const ButtonParts shop = AddIconButton(*view.coins.root, "shop", icon::kPlus, Tone::Green, 72);
    shop.node.Place(anchor::kRight, {14, 0});
    view.shopButton = shop.button;
    view.trophies = AddCounter(bar, icon::kTrophy, 290);
    AddSpacer(bar);

    const ButtonParts settings = AddBareButton(bar, "settings", Box{.top = surface::kPill.top, .radius = 28});
    settings.node.SetSize(100, 100);
    AddIcon(settings.body, icon::kGear, 68);
    view.settingsButton = settings.button;

    // The view is moved away here, so every counter and button has to be in it before this line.
    bar.Add<HUDView>(std::move(view));
    bar.Add<HudManager>();
}

}  // namespace torvik::scenes
