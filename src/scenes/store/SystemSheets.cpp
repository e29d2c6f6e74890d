#include "scenes/store/SystemSheets.h"

#include <fmt/format.h>

#include <cmath>

#include "core/sound/Sounds.h"
#include "engine/scene/Scenes.h"
#include "scenes/init/Splash.h"
#include "scenes/kit/Floor.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"

namespace torvik::scenes {
namespace {

Node& AddSystemSheet(std::string name) {
    return Scenes::Root().AddChild(std::move(name)).Fill().SetSortingOrder(layer::kSystem);
}

// Hidden at once, so that it cannot be answered twice.
void DismissOn(Button& button, Node& sheet, Action then) {
    // `then` is copied because the tap comes long after this call. The sheet is hidden before it
    // runs, so an answer that opens another sheet won't find this one in front.
    button.onClick.Subscribe(&sheet, [&sheet, then] {
        OndrixUtils::PlayDefaultButtonClickSound();
        sheet.SetActive(false).Destroy();
        then();
    });
}

}  // namespace

// Cancel answers false and Confirm true. No answer comes until one of them is tapped.
void ShowPurchaseSheet(const StoreProduct& product, Callback<bool> onAnswer) {
    Node& sheet = AddSystemSheet("purchaseSheet");
    AddShade(sheet);
    const DialogParts dialog = AddDialog(sheet, "Test Purchase", Tone::Purple);
    Node& item = AddPanel(dialog.content, surface::kWell).Column(6).Pad(32);
    AddLabel(item, product.title, font::kOnCard.Sized(56));
    AddLabel(item, product.description, font::kNote);
    AddLabel(item, product.priceText, font::kOnCard.Sized(84));
    AddLabel(dialog.content, "No real money is charged.", font::kMessage);

    Node& buttons = dialog.content.AddChild().Row(24);
    const auto addAnswer = [&](std::string name, std::string caption, Tone tone, bool confirms) {
        const ButtonParts button = AddButton(buttons, std::move(name), std::move(caption), tone);
        button.node.Grow();
        // Copies onAnswer and confirms, since both are gone by the time of the tap. The outer
        // lambda may capture by reference because it is used only within this function.
        DismissOn(button.button, sheet, Action::Unowned([=] { onAnswer(confirms); }));
    };
    addAnswer("close", "Cancel", Tone::Blue, false);
    addAnswer("confirm", "Confirm", Tone::Green, true);
}

// Keeps no time itself: the caller counts down and passes what is left to the returned callback.
// `seconds` must be above zero, as the progress is divided by it.
Callback<float> ShowAdPlaceholder(float seconds, Action onClosed) {
    Node& sheet = AddSystemSheet("adPlaceholder");
    AddChequeredFloor(AddBackdrop(sheet, Color::Hex(0x3B2A8C), Color::Hex(0x2B4494)).GetNode(), 0.1F);
    Node& page = AddPage(sheet, Insets::All(80)).Column(36).AlignAlong(Align::Center);
    Box screen = surface::Plaque(48);
    screen.top = palette::kSkyTop;
    screen.bottom = palette::kSkyBottom;
    AddHoppingPawns(AddPanel(page, screen).SetHeight(520)).SetScale(1.7F);
    AddLabel(page, "Advertisement", font::kTitle);
    AddLabel(page, "This placeholder stands in for a video.", font::kOnGlass);
    Image& progress = AddBar(page, Tone::Green).fill;
    Label& status = AddLabel(page, "", font::kNumber);

    const ButtonParts close = AddCloseButton(page);
    close.node.Place(anchor::kTopRight, {-metrics::kMargin, -metrics::kMargin});
    // Works from the first moment, so onClosed doesn't say whether the ad was seen to its end. The
    // caller has to know that from its own count.
    DismissOn(close.button, sheet, std::move(onClosed));

    // The captured references point into the sheet, which is why the sheet is named as the owner.
    // closeNode binds to the node itself and not to the local `close`.
    const Callback<float> show{
        &sheet, [seconds, &progress, &status, &closeNode = close.node](float left) {
            // With 30 seconds in all and 7.5 left, the bar stands at 0.75 and the text rounds up
            // to 8, so it never reads zero while time remains.
            progress.SetFill(1 - left / seconds);
            status.SetText(left > 0 ? fmt::format("Reward in {}", std::ceil(left)) : "Reward earned!");
            if (left <= 0) Breathe(closeNode, 0.2F);
        }};
    // Fills in the bar and the text before the caller's first tick.
    show(seconds);
    return show;
}

}  // namespace torvik::scenes
