/*
 * Builds the booster shelf at the bottom of the battle and ties its buttons, cooldowns and arrows
 * to one BoosterManager. AddBooster assembles a button with its price plate, stock badge and
 * pointing hand, and gives their references to a BoosterButtonHelper. Cooldowns and the use flash
 * are hung on finished buttons afterwards. Hint and retry get a cooldown, extra time gets the
 * flash.
 */
#include "scenes/battle/BoosterBar.h"

#include "companions/boosters/BoosterManager.h"
#include "companions/boosters/HintArrow.h"
#include "core/EventsModel.h"
#include "match/battle/TorvikMatchManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "ui/effects/Animatables.h"
#include "ui/layout/UIElement.h"

namespace torvik::scenes {
namespace {

constexpr Vec2 kButtonSize{290, 206};

// Without a sheen, which would have the button grey it out for not being interactable.
Box PressedIn(Tone tone) {
    Box face = surface::Raised(tone);
    face.gloss = 0;
    return face;
}

CountIndicator& AddStockBadge(Node& button) {
    // The badge's centre starts on the button's top right corner and is pulled 18 inwards on both
    // axes, so it juts out over the edge.
    Node& badge = AddPanel(button, surface::Rimmed(Tone::Blue), "stock").SetSize(84, 84).Pad(10);
    badge.Place(anchor::kTopRight, anchor::kCenter, {-18, -18});
    return badge.Add<CountIndicator>(AddGameText(badge, "", font::kBody));
}

// Points down at the button from above its left shoulder.
FTUEFunction& AddHandPointer(Node& button) {
    // The hand starts hidden, and the helper on it names this same node as its one item to show.
    Node& hand = AddIcon(button, icon::kHand, 120).GetNode().SetRotation(180).SetName("hand").IgnorePointer();
    Bob(hand.Place(anchor::kTopLeft, anchor::kCenter, {36, 0}).SetActive(false), 14, 0.8F);
    return hand.Add<FTUE_EnableHelper>(FTUE_EnableHelper::View{.itemsToshow = {hand}});
}

BoosterButtonHelper& AddBooster(Node& bar, std::string name, Sprite picture, std::string caption) {
    // Used twice, for the button as built and for its enabled look, so that the two agree.
    const Box face = surface::Raised(Tone::Gold);
    const ButtonParts button = AddBareButton(bar, std::move(name), face);
    button.node.SetSize(kButtonSize);
    button.body.Column(8).AlignAlong(Align::Center).Pad({16, 12, 16, 28});
    AddIcon(button.body, std::move(picture), 92);
    GameText& text = AddGameText(button.body, std::move(caption));

    // The plate's centre lies 14 below the button's edge, so 15 of its 58 units overlap the face
    // (29 - 14). The body's bottom padding of 28 keeps the caption clear of them.
    Node& plate = AddPanel(button.node, {}, "cost").SetSize(170, 58).Row().Pad(Insets::Axes(14, 0));
    plate.Place(anchor::kBottom, anchor::kCenter, {0, -14});
    const AmountParts price = AddAmount(plate, icon::kCoin, "", font::kOnGlass.Sized(38));
    constexpr Box kPlate{.top = palette::kInk, .radius = Box::kRound};

    // Caption and additional text are the same object, so writing one replaces the other. The
    // stock badge and the hand are created inside these braces, which places them after the price
    // plate among the button's children.
    return button.node.Add<BoosterButtonHelper>(BoosterButtonHelper::View{
        .boosterButton = button.button,
        .buttonText = text,
        .additionalText = text,
        .costPanel = plate.Get<Image>(),
        .costIcon = price.icon.GetNode(),
        .costText = price.text,
        .boosterCountText = AddStockBadge(button.node),
        .handPointer = AddHandPointer(button.node),
        .enabled = {face, kWhite},
        .disabled = {surface::Raised(Tone::Grey), palette::kPaper},
        .active = {PressedIn(Tone::Green), kWhite},
        .costEnabled = {kPlate, palette::kGold},
        .costDisabled = {kPlate, Color::Hex(0xC3CBE0)},
    });
}

BoosterCooldown& AddCooldown(BoosterButtonHelper& booster) {
    // Being added to a finished button, the veil would be its last child and cover everything; the
    // sibling index moves it back behind the later parts.
    Node& veil = AddPanel(booster.GetNode(), {.top = palette::kInk, .radius = 40}, "cooldown");
    // Over the face, under the price and the stock.
    veil.Fill().Column().AlignAlong(Align::Center).Pad({.bottom = 16}).SetSiblingIndex(1);
    // Said as a wait, so that it is not taken for the puzzle's clock.
    AddLabel(veil, "Ready in", font::kOnGlass.Sized(30));
    GameText& seconds = AddGameText(veil, "", font::kTitle);
    return veil.Add<BoosterCooldown>(seconds);
}

// The clock is far from the thumb, so the button itself shows that the time was added.
void AddUseFlash(BoosterButtonHelper& extraTime) {
    Node& flash = AddPanel(extraTime.GetNode(), surface::Rimmed(Tone::Green), "flash").SetSize(104, 104);
    AddIcon(flash.Place(anchor::kCenter, {0, 36}).SetActive(false), icon::kCheck, 68);
    auto& zoom = flash.Add<ScaleZoomAnimation>();
    // The handler holds zoom by reference, so it may run only while the flash exists; zoom is also
    // passed as the subscriber.
    EventsModel::ON_PLAYER_USED_EXTRA_TIME.Subscribe(&zoom, [&zoom] { zoom.DoAnimation(); });
}

// An arrow's node fills its parent so that it can reach across the scene, and ignores the pointer
// so that taps still get to the board beneath.
HintArrow& AddArrow(Node& parent) {
    return parent.AddChild("hintArrow").Fill().IgnorePointer().Add<HintArrow>();
}

}  // namespace

void AddBoosterBar(Node& root, TorvikMatchManager& match, const Box& shelf) {
    Node& boosters = root.AddChild("boosters").Fill();
    // Both arrows are added before the shelf, so the shelf lies over them where they meet.
    HintArrow& bestArrow = AddArrow(boosters);
    HintArrow& secondBestArrow = AddArrow(boosters);

    Node& panel = AddPanel(boosters, shelf, "boosterShelf").Place(anchor::kBottom).FillWidth();
    AddPanel(panel, {.top = palette::kInk.WithAlpha(0.5F)}).SetHeight(6).Place(anchor::kTop).FillWidth();
    Node& bar = panel.AddChild("boosterBar").SetHeight(kBoosterBarHeight).Row(52).Pad({.bottom = 34});
    // It rises only a little, so that the buttons can be hit from the first moment.
    Node& lowered = boosters.AddChild().SetHeight(kBoosterBarHeight).Place(anchor::kBottom, {0, -50});
    BoosterButtonHelper& hint = AddBooster(bar, "hint", icon::kHint, "Hint");
    BoosterButtonHelper& retry = AddBooster(bar, "retry", icon::kRetry, "Retry");
    BoosterButtonHelper& extraTime = AddBooster(bar, "extraTime", icon::kExtraTime, "");
    AddUseFlash(extraTime);
    // The shelf slides between its own place and `lowered`, an empty node that only marks a
    // position 50 further down. At its lowest, 250 of the 300 units are still on screen.
    boosters.Add<BoosterManager>(BoosterManager::View{
        .torvikMatchManager = match,
        .boosterPanel = panel.Add<SlidingUIElement>(lowered, 0.25F),
        .hintCostPanel = hint,
        .retryCostPanel = retry,
        .extraTimeCostPanel = extraTime,
        .hintCooldown = AddCooldown(hint),
        .retryCooldown = AddCooldown(retry),
        .bestArrow = bestArrow,
        .secondBestArrow = secondBestArrow,
    });
}

}  // namespace torvik::scenes
