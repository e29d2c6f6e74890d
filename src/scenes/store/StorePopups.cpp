/*
 * Fills the popup layer's nodes with the store's dialogs. The two shortage popups share a frame
 * from AddShortage, add their own balances and cards to it, and pass through Finish, which creates
 * the popup component. The three ad popups are one dialog with different messages. In each case
 * the widgets come first and the component last, because its view refers to them.
 */
#include "scenes/store/StorePopups.h"

#include "core/sound/Sounds.h"
#include "economy/ads/CoinDrainedPopup.h"
#include "economy/offers/MarketingReward.h"
#include "economy/store/OutOfResourcePopup.h"
#include "scenes/kit/Motion.h"
#include "scenes/store/Cards.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

// The popup is given as the subscription's owner and is also captured by reference, so the handler
// is meant to last no longer than the popup.
void CloseOnTap(Button& button, Popup& popup) {
    button.onClick.Subscribe(&popup, [&popup] {
        OndrixUtils::PlayPopupCloseSound();
        popup.Close();
    });
}

// What AddShortage leaves open for its caller: the row for the balances and the row for the cards.
// The dialog is kept because Finish still needs its card for the close button.
struct Shortage {
    DialogParts dialog;
    Node& balances;
    Node& cards;
};

Shortage AddShortage(Node& node, std::string title, std::string message) {
    const DialogParts dialog = AddDialog(node, std::move(title), Tone::Red, 1000);
    dialog.content.Column(28).Pad({24, 96, 24, 40});
    AddLabel(dialog.content, std::move(message), font::kMessage.Sized(42));
    Node& balances =
        AddPanel(dialog.content, surface::kPill).Row(28).Pad(Insets::Axes(44, 12)).AlignSelf(Align::Center);
    AddLabel(balances, "You have", font::kOnGlass);
    Node& tray = AddPanel(dialog.content, surface::kWell).Column().Pad(14);
    // Stretching gives the cards in the row one height, however much each of them holds.
    return {dialog, balances, AddCardRow(tray).Row(12).AlignAcross(Align::Stretch)};
}

// Call this once the view is complete. The close button comes after the component because its
// handler needs the popup to close.
Popup& Finish(Node& node, const Shortage& shortage, OutOfResourcePopup::View view) {
    Popup& popup = node.Add<OutOfResourcePopup>(std::move(view));
    CloseOnTap(AddCloseButton(shortage.dialog.card).button, popup);
    return popup;
}

// The amount and the button's text start empty and are handed to CoinDrainedPopup. Nothing in the
// view tells the three callers apart, so only the message may depend on what the coins are for.
Popup& BuildCoinDrainedPopup(Node& node, std::string message) {
    const DialogParts dialog = AddDialog(node, "Out of Coins", Tone::Red);
    Node& prize = AddPanel(dialog.content, surface::kWell).Column().AlignAcross(Align::Center).Pad(20);
    AddShowcase(prize, {art::kCoinPile}, 300);
    GameText& amount = AddAmount(prize, icon::kCoin, "").text;
    AddLabel(dialog.content, std::move(message), font::kMessage);
    const ButtonParts watch = AddButton(dialog.content, "watchAd", "", Tone::Green, icon::kVideo);
    // The close button goes into the view here, and not through CloseOnTap as in the other popups.
    // Adding CloseOnTap too would give one tap two handlers.
    return node.Add<CoinDrainedPopup>(
        CoinDrainedPopup::View{watch.button, AddCloseButton(dialog.card).button, watch.text, amount});
}

// `open` is a plain function pointer, so a link can't carry any state of its own.
void AddLink(Node& row, std::string name, Sprite picture, std::string caption, void (*open)()) {
    const ButtonParts link = AddBareButton(row, std::move(name), surface::Raised(Tone::Blue, 32));
    // A width of 0 with Grow lets the links share the row equally, whatever the length of their
    // captions.
    link.node.Grow().SetSize(0, 150).Add<OndrixUIButton>();
    link.body.Column().AlignAlong(Align::Center);
    AddIcon(link.body, std::move(picture), 68);
    AddLabel(link.body, std::move(caption), font::kSmall);
    link.button.onClick.Subscribe(&link.node, open);
}

}  // namespace

Popup& BuildOutOfCoinsPopup(Node& node) {
    constexpr const char* kPlacement = "ooc_popup";
    const Shortage shortage = AddShortage(node, "Not Enough Coins", "Top up your purse to carry on.");
    // The initialisers run in the order written, so the balance is built first and then the cards
    // from left to right: the ad, then the two coin packs. Only the coin balance is set, since
    // coins are what the player lacks.
    return Finish(
        node, shortage,
        {.balances = {.coinsView = AddAmountPanel(shortage.balances, icon::kCoin, font::kBody)},
         .purchaseModules = {
             AddAdTile(shortage.cards, {"ad_coins", {art::kCoinStack}, "Pocket Money"}, "oocEntryFee"),
             AddMoneyTile(shortage.cards, {"coins_small", {art::kCoinStack}}, kPlacement),
             AddMoneyTile(shortage.cards, {"coins_medium", {art::kCoinPile}}, kPlacement)}});
}

Popup& BuildOutOfBoostersPopup(Node& node) {
    const Shortage shortage =
        AddShortage(node, "Low on Boosters", "Stock up, or close this to duel as you are.");
    // Shows the full set of balances, unlike the coin popup, because the cards here offer several
    // kinds of booster and two of them cost coins.
    return Finish(node, shortage,
                  {.balances = AddAmountPanels(shortage.balances, font::kBody),
                   .purchaseModules = {
                       AddAdTile(shortage.cards, {"ad_boosters", {icon::kHint, icon::kRetry}, "Helping Hand"},
                                 "oob_popup"),
                       AddCoinTile(shortage.cards, {"hint_pack", {icon::kHint}, "Hints"}, true),
                       AddCoinTile(shortage.cards, {"booster_pack", AllBoosters(), "Full Set"}, true)}});
}

Popup& BuildEntryFeeAdPopup(Node& node) {
    return BuildCoinDrainedPopup(node, "Watch a short ad, and your next duel is on us.");
}

Popup& BuildHintAdPopup(Node& node) {
    return BuildCoinDrainedPopup(node, "Watch a short ad for coins, then buy your hint with them.");
}

Popup& BuildRetryAdPopup(Node& node) {
    return BuildCoinDrainedPopup(node, "Watch a short ad for coins, then buy your retry with them.");
}

Popup& BuildMarketWinPopup(Node& node) {
    const DialogParts dialog = AddDialog(node, "You Won a Prize!", Tone::Gold);
    dialog.content.Column(28);
    Node& prize = dialog.content.AddChild().SetHeight(280);
    AddSunburst(prize, 380);
    AddIcon(prize, art::kRoyalChest, 280);
    AddLabel(dialog.content,
             "Few players climb this far. Enter your e-mail address and write to us to claim your prize.",
             font::kMessage.Sized(42));
    TextInput& address = AddTextInput(dialog.content, "mailAddress", "you@example.com");
    const ButtonParts send = AddButton(dialog.content, "confirm", "Send");
    send.node.Add<OndrixUIButton>();

    Node& links = dialog.content.AddChild().Row(18);
    AddLink(links, "supportChat", Emoji{"💬"}, "Support", &MarketWinPopup::OnWhatsappShare);
    AddLink(links, "community", Emoji{"🙌"}, "Community", &MarketWinPopup::OnFacebookShare);
    AddLink(links, "photos", Emoji{"📷"}, "Photos", &MarketWinPopup::OnInstagramShare);
    // Goes on the popup's node and not into the dialog, so the confetti isn't laid out among its
    // contents.
    AddConfetti(node);

    // The send button has no handler here; the popup gets it together with the address field.
    Popup& popup = node.Add<MarketWinPopup>(send.gameButton, address);
    CloseOnTap(AddCloseButton(dialog.card).button, popup);
    return popup;
}

}  // namespace torvik::scenes
