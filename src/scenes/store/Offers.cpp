/*
 * Builds a panel and a lobby button for each pack on offer, working from a small table of looks.
 * AddOffers puts the shared reward view, both packs and the manager on one node. The starter's
 * widgets are built at once, while the daily pack receives a function that builds the look it asks
 * for. AddPack joins the pieces: it lays out the contents, then passes references to them into the
 * components on the sheet. Texts that change at run time start empty, so the nodes must exist
 * before the component that fills them.
 */
#include "scenes/store/Offers.h"

#include "economy/offers/IAPPacks.h"
#include "scenes/economy/RewardPopups.h"
#include "scenes/kit/Motion.h"
#include "scenes/store/Cards.h"
#include "scenes/store/SideButtons.h"

namespace torvik::scenes {
namespace {

using namespace Economy::Purchasing;

// Where the picture and the amounts go.
enum class Layout { TilesBelow, ListBeside, Flanked };

// One row dresses a whole offer. The drawing appears on both the panel and the lobby button, the
// tone colours the dialog and its banner and decides the tag's colour, and buyButton names both of
// the buy buttons.
struct PackLook {
    const char* buyButton;
    const char* title;
    const char* pitch;
    Tone tone;
    const char* drawing;
    Layout layout;
};

constexpr PackLook kStarter{"buyStarter", "Starter Pack", "All a new duellist needs. Yours only once!",
                            Tone::Blue,   "satchel",      Layout::TilesBelow};
// AddOffers indexes this table with the pack's uiType, so the order of the rows matters: 0 is the
// Coin Chest, 1 the Solver's Kit and 2 the Champion's Hoard. A larger kLayouts needs a row to
// match, since C++ would fill the gap with null strings.
constexpr PackLook kDaily[IAPLimitedPack::kLayouts] = {
    {"buyDaily", "Coin Chest", "Today only: fill your purse for less.", Tone::Gold, "coin-chest",
     Layout::Flanked},
    {"buyDaily", "Solver's Kit", "Today only: never be stuck again.", Tone::Red, "satchel",
     Layout::ListBeside},
    {"buyDaily", "Champion's Hoard", "Today only: a lot of everything.", Tone::Purple, "royal-chest",
     Layout::TilesBelow},
};

// Everything scales from `size`: 400 gives a sunburst of 460 and a picture of 368, which leaves
// the rays showing around it.
void AddPrize(Node& parent, const PackLook& look, float size) {
    Node& prize = parent.AddChild().SetSize(size, size);
    AddSunburst(prize, size * 1.15F, kWhite);
    Bob(AddIcon(prize, Drawing{look.drawing}, size * 0.92F).GetNode(), 8);
    AddSparkleBurst(prize);
}

// Answers with the panels that will show the amounts. Only TilesBelow puts them in `content`,
// under the banner; the other two layouts keep everything on the stage.
RewardPanels AddContents(Node& content, Node& stage, const PackLook& look) {
    if (look.layout == Layout::ListBeside) {
        AddPrize(stage.Row(30), look, 400);
        return AddAmountPanels(AddPanel(stage, surface::kGlass).Column(18).AlignAcross(Align::Start).Pad(28),
                               font::kNumber);
    }
    stage.Column().AlignAcross(Align::Center);
    if (look.layout == Layout::Flanked) {
        Node& heap = stage.AddChild().Row().AlignAcross(Align::End);
        AddIcon(heap, art::kCoinPile, 180);
        AddPrize(heap, look, 380);
        AddIcon(heap, art::kCoinSack, 180);
        return AddAmountPanels(AddPanel(stage, surface::kPill).Row(20).Pad(Insets::Axes(40, 10)),
                               font::kNumber.Sized(64));
    }
    AddPrize(stage, look, 420);
    Node& tiles = content.AddChild().Row(14);
    // Braces evaluate from left to right, so this order is both the order of the tiles in the row
    // and the order of the fields in RewardPanels.
    return {AddRewardTile(tiles, icon::kCoin), AddRewardTile(tiles, icon::kHint),
            AddRewardTile(tiles, icon::kRetry), AddRewardTile(tiles, icon::kExtraTime)};
}

// The pill starts hidden and nothing here shows it, so a pack without a running timer has no empty
// countdown.
TimerViewUpdater& AddCountdown(Node& content) {
    Node& pill = AddPanel(content, surface::kPill)
                     .Row(14)
                     .Pad(Insets::Axes(36, 10))
                     .AlignSelf(Align::Center)
                     .SetActive(false);
    AddIcon(pill, Emoji{"⏳"}, 50);
    AddLabel(pill, "Ends in", font::kOnGlass);
    GameText& time = AddGameText(pill, "", font::kNumber.Sized(44));
    // A fixed width keeps the pill from changing size as the digits change.
    time.GetNode().SetWidth(220);
    return pill.Add<TimerViewUpdater>(time);
}

IAPPackButton& AddPackButton(Node& column, const PackLook& look) {
    const SideButton side = AddSideButton(column, "offer", Tone::Blue);
    AddIcon(side.button.body, Drawing{look.drawing}, 124);
    GameText& discount = AddTag(side.slot, "");
    // AddTag answers with the text, so the tag's box is its parent. Placing and hiding the parent
    // moves the box and the text together.
    Node& tag = discount.GetNode()
                    .Parent()
                    ->Place(anchor::kTop, anchor::kCenter, {})
                    .SetScale(0.85F)
                    .SetActive(false);
    auto& timer = side.caption.GetNode().SetActive(false).Add<TimerViewUpdater>(side.caption);
    // The whole slot starts hidden, caption and tag included, and carries the component that is
    // given its parts.
    return side.slot.SetActive(false).Add<IAPPackButton>(
        IAPPackButton::View{side.button.button, timer, tag, discount});
}

PackView& AddPack(Node& root, Node& buttonSlot, const PackLook& look) {
    Node& sheet = AddLobbySheet(root, "offerPanel");
    const DialogParts dialog = AddDialog(sheet, look.title, look.tone, 920);
    Node& content = dialog.content.Column(26);
    Node& stage = AddPanel(content, BannerSurface(look.tone)).Pad({16, 20, 16, 36});
    const RewardPanels panels = AddContents(content, stage, look);
    // A red tag would be lost on a red banner, so the Solver's Kit gets a green one and the other
    // looks a red one.
    GameText& discount = AddTag(stage, "", look.tone == Tone::Red ? Tone::Green : Tone::Red);
    Node& tag = discount.GetNode()
                    .Parent()
                    ->Place(anchor::kTopLeft, anchor::kCenter, {100, -36})
                    .SetScale(1.6F)
                    .SetRotation(12)
                    .SetActive(false);
    AddLabel(content, look.pitch, font::kMessage.Sized(40));
    TimerViewUpdater& timer = AddCountdown(content);

    const ButtonParts buy = AddButton(content, look.buyButton, "");
    // There are two buttons for one purchase: the plain one above, and this one, which starts
    // hidden and also has room for the former price.
    const ButtonParts buyOffer = AddButton(content, look.buyButton, "");
    GameText& formerPrice = AddGameText(buyOffer.body, "", font::kOnCard.Sized(44));
    // Moves the former price ahead of the button's own text, which AddButton had already put
    // there.
    formerPrice.GetNode().SetSiblingIndex(0);
    auto& offerButton = buyOffer.node.SetActive(false).Add<PriceOfferButton>(buyOffer.text, formerPrice);

    auto& sku = sheet.Add<OfferPriceSKU>(SKUView::View{.panels = panels, .buyButton = buy.gameButton},
                                         OfferPriceSKU::Offer{offerButton, tag, discount});
    return sheet.Add<PackView>(PackView::View{sku, timer, buyOffer.button, AddCloseButton(dialog.card).button,
                                              AddPackButton(buttonSlot, look), dialog.title});
}

}  // namespace

IAPStrategyManager& AddOffers(Node& root, Node& sideButtons) {
    Node& offers = root.AddChild("offers");
    IRewardProcessView& rewardView = offers.Add<ClickAndClaimView>();
    auto& starter = offers.Add<IAPStarterPack>(IAPPack::Item{"starter_pack", "lobby_screen", rewardView},
                                               AddPack(root, sideButtons, kStarter));
    // The lambda runs after this function has returned, so root and sideButtons must outlive the
    // pack. Each call builds a new panel and button, and uiType must be from 0 to kLayouts - 1.
    auto& daily = offers.Add<IAPLimitedPack>(IAPPack::Item{"daily_pack", "lobby_screen", rewardView},
                                             [&root, &sideButtons](int uiType) -> LimitedPackView& {
                                                 return AddPack(root, sideButtons, kDaily[uiType]);
                                             });
    return offers.Add<IAPStrategyManager>(starter, daily);
}

}  // namespace torvik::scenes
