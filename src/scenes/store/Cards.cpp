/*
 * Builds the store's cards in layers. AddCard makes the pressable surface, AddTile or
 * AddMoneyBanner fills it with pictures, amounts, a price button and an SKUView, and the public
 * functions add the module that ties the card to its purchase. The economy id in CardLook runs
 * through all of this: it names the nodes and tells the module what to sell. The modules share a
 * base class, so callers can treat cards paid for with money, coins or ads alike.
 */
#include "scenes/store/Cards.h"

#include <algorithm>
#include <cctype>

#include "economy/ads/AdPurchaseManager.h"
#include "economy/store/IAPModule.h"
#include "economy/store/PurchaseManager.h"

namespace torvik::scenes {
namespace {

using namespace Economy::Purchasing;

constexpr TextStyle kTileAmount = font::kNumber.Sized(46);

// "buy" and "coins_small" make "buyCoinsSmall".
std::string NameFor(std::string verb, const std::string& id) {
    // Starts true so that the first letter after the verb is raised too. Underscores are dropped
    // and raise the next letter, so a doubled one changes nothing, and an empty id gives the bare
    // verb. The letters are read as unsigned char because std::toupper is undefined for negative
    // values.
    bool startsWord = true;
    for (const unsigned char letter : id) {
        if (letter != '_') verb += static_cast<char>(startsWord ? std::toupper(letter) : letter);
        startsWord = letter == '_';
    }
    return verb;
}

Node& AddCard(Node& parent, const CardLook& look, const Box& face) {
    Node& card = AddPanel(parent, face, NameFor("card", look.id));
    // The whole card is a button in its own right, besides the price button inside it.
    card.Add<Button>();
    return card;
}

void AddCardTag(Node& card, const CardLook& look) {
    // AddTag returns the text, so its parent is the node to move. Pinning the tag's centre to the
    // card's top makes it straddle the edge.
    if (!look.tag.empty())
        AddTag(card, look.tag).GetNode().Parent()->Place(anchor::kTop, anchor::kCenter, {0, 2});
}

// Grey until the card has a price.
GameButton& AddPriceButton(Node& parent, std::string name, Tone tone, Sprite picture = {}) {
    const ButtonParts button = AddBareButton(parent, std::move(name), surface::Raised(tone, 32));
    button.node.SetHeight(104);
    button.body.Row(8);
    // A default Sprite stands for no picture, as on the cards sold for money.
    if (picture != Sprite{}) AddIcon(button.body, std::move(picture), 56);
    GameText& price = AddGameText(button.body, "–", font::kBody.Sized(48));
    button.button.SetInteractable(false);
    return price.GetNode().Add<GameButton>(button.button, price);
}

// Leaves coinsView unset. Callers make the coin panel themselves beforehand, so that it comes
// ahead of the boosters, and then fill it in.
RewardPanels AddBoosterPanels(Node& row, const TextStyle& style) {
    return {.hintView = AddAmountPanel(row, icon::kHint, style),
            .retryView = AddAmountPanel(row, icon::kRetry, style),
            .extraTimeView = AddAmountPanel(row, icon::kExtraTime, style)};
}

struct Tile {
    Node& node;
    GameText& title;
    SKUView& view;
};

Tile AddTile(Node& row, const CardLook& look, const std::string& verb, Tone tone, Sprite buttonPicture = {}) {
    // A width of zero with Grow makes the tiles split the row evenly, whatever the length of their
    // titles or amounts.
    Node& card = AddCard(row, look, surface::kCard).Grow().SetWidth(0).Column(6).Pad({16, 26, 16, 26});
    GameText& title = AddGameText(card, look.title, font::kOnCard.Sized(38));
    title.GetNode().SetHeight(50);

    constexpr Box kWindow{.top = Color::Hex(0x8E9BFF), .bottom = Color::Hex(0x4E56D6), .radius = 30};
    Node& window = AddPanel(card, kWindow).Column().Pad({4, 4, 4, 8});
    AddShowcase(window, look.pictures, 216);
    Node& amounts = window.AddChild().SetHeight(62).Row(8);
    // A card with three or more pictures is likely to show several amounts at once, so its numbers
    // drop from 46 to 32 to fit the single row.
    const TextStyle style = look.pictures.size() > 2 ? kTileAmount.Sized(32) : kTileAmount;
    RewardPanelView& coins = AddAmountPanel(amounts, icon::kCoin, style);
    // A second coin panel, in its own colour, for the offer. It is made before the boosters, so
    // the row runs coins, offer, hint, retry, extra time.
    RewardPanelView& offer = AddAmountPanel(amounts, icon::kCoin, style.Colored(palette::kGood));
    SKUView::View view{AddBoosterPanels(amounts, style), offer};
    view.panels.coinsView = coins;

    card.AddChild().SetHeight(6);
    view.buyButton = AddPriceButton(card, NameFor(verb, look.id), tone, std::move(buttonPicture));
    AddCardTag(card, look);
    return {card, title, card.Add<SKUView>(std::move(view))};
}

}  // namespace

Node& AddShowcase(Node& parent, const std::vector<Sprite>& pictures, float size) {
    Node& showcase = parent.AddChild().SetSize(size, size);
    AddIcon(showcase, icon::kRays, size * 1.1F).GetNode().Place(anchor::kCenter);
    if (pictures.size() == 1) {
        // A booster's icon has no margin of its own.
        const bool isIcon = std::ranges::count(AllBoosters(), pictures[0]) > 0;
        // A booster's icon is drawn at 0.7 of the size to leave the margin that the other drawings
        // already include.
        AddIcon(showcase, pictures[0], size * (isIcon ? 0.7F : 1));
        return showcase;
    }
    // The pictures stand evenly around a circle. Two start at 180 degrees and land at 180 and 360,
    // side by side; three land at 210, 330 and 450, one at the top or bottom and two opposite. At
    // size 216 each is about 104 wide and 52 from the centre, so two just touch and three overlap
    // a little. With no pictures the loop does not run, and the division by their count is never
    // reached.
    float degrees = pictures.size() == 2 ? 180 : 210;
    for (const Sprite& picture : pictures) {
        AddIcon(showcase, picture, size * 0.48F).GetNode().SetOffset(Direction(degrees) * size * 0.24F);
        degrees += 360 / static_cast<float>(pictures.size());
    }
    return showcase;
}

Box BannerSurface(Tone tone) {
    Box face = surface::Raised(tone, 44);
    face.gloss = 0;
    face.border = 5;
    face.borderColor = kWhite.WithAlpha(0.55F);
    return face;
}

RewardPanelView& AddAmountPanel(Node& row, Sprite picture, const TextStyle& style) {
    const AmountParts amount = AddAmount(row, std::move(picture), "", style);
    return amount.node.Row().SetActive(false).Add<RewardPanelView>(amount.text);
}

// The list is evaluated in order, which sets both the order on screen and the match with the
// fields of RewardPanels.
RewardPanels AddAmountPanels(Node& parent, const TextStyle& style) {
    return {AddAmountPanel(parent, icon::kCoin, style), AddAmountPanel(parent, icon::kHint, style),
            AddAmountPanel(parent, icon::kRetry, style), AddAmountPanel(parent, icon::kExtraTime, style)};
}

Node& AddCardRow(Node& column) {
    return column.AddChild().Row(20).AlignAcross(Align::Stretch);
}

Card& AddMoneyTile(Node& row, const CardLook& look, std::string placement) {
    const Tile tile = AddTile(row, look, "buy", Tone::Green);
    return tile.node.Add<IAPModule>(IAPModule::View{look.id, std::move(placement), tile.view, tile.title});
}

Card& AddMoneyBanner(Node& column, const CardLook& look, Tone tone, std::string placement) {
    Node& card = AddCard(column, look, BannerSurface(tone)).Row(16).Pad({20, 22, 32, 36});
    AddShowcase(card, look.pictures, 290);
    Node& details = card.AddChild().Grow().Column(2);
    GameText& title = AddGameText(details, look.title, font::kHeading.Aligned(Align::Start));
    GameText& description =
        AddGameText(details, "", font::kOnGlass.Sized(32).Colored(kWhite).Aligned(Align::Start));

    Node& terms = details.AddChild().Row(16).Pad({.top = 12}).AlignAcross(Align::End);
    Node& contents = AddPanel(terms, surface::kGlass).Grow().Column().AlignAcross(Align::Center).Pad(10);
    RewardPanelView& coins = AddAmountPanel(contents, icon::kCoin, font::kNumber);
    // A banner has no offer panel, so that part of the View keeps its default. Its boosters go in
    // a row of their own beneath the coins.
    SKUView::View view{AddBoosterPanels(contents.AddChild().Row(12), font::kSmall)};
    view.panels.coinsView = coins;
    view.buyButton =
        AddPriceButton(terms.AddChild().SetWidth(220).Column(), NameFor("buy", look.id), Tone::Green);
    AddCardTag(card, look);
    // The SKUView is added while the module's View is being built, so it exists before the module
    // that refers to it.
    return card.Add<IAPModule>(IAPModule::View{look.id, std::move(placement),
                                               card.Add<SKUView>(std::move(view)), title, description});
}

// Tiles differ in the verb that names their price button, so the id "coins_small" gives
// "getCoinsSmall" here and would give "watchCoinsSmall" on an ad tile.
Card& AddCoinTile(Node& row, const CardLook& look, bool sparesEntryFee) {
    const Tile tile = AddTile(row, look, "get", Tone::Gold, icon::kCoin);
    return tile.node.Add<PurchaseModule>(
        PurchaseModule::View{.purchaseID = look.id, .skuView = tile.view, .sparesEntryFee = sparesEntryFee});
}

Card& AddAdTile(Node& row, const CardLook& look, std::string placement) {
    const Tile tile = AddTile(row, look, "watch", Tone::Purple, icon::kVideo);
    return tile.node.Add<AdPurchaseModule>(AdPurchaseModule::View{look.id, tile.view, std::move(placement)});
}

}  // namespace torvik::scenes
