/*
 * Builds the store twice from the same shelves: as a scene of its own with balances and a close
 * button, and as a lobby tab. AddShelves lays out the cards and answers with the scroll view and
 * the boosters' heading, which only the scene passes on to a StoreShelves component.
 * AddStoreServices is separate: it creates the managers on a node that outlives both.
 */
#include "scenes/store/StoreScene.h"

#include "economy/ads/AdManager.h"
#include "economy/ads/AdPurchaseManager.h"
#include "economy/ads/AdRewardManager.h"
#include "economy/ads/WatchAdWidgets.h"
#include "economy/offers/MarketingReward.h"
#include "economy/store/IAPManager.h"
#include "economy/store/PurchaseManager.h"
#include "economy/store/StoreShelves.h"
#include "engine/effects/Animator.h"
#include "lobby/menu/StoreScreens.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Lists.h"
#include "scenes/store/Cards.h"
#include "ui/layout/ScrollRectConfig.h"

namespace torvik::scenes {
namespace {

// Goes with the cards sold for money, in the scene and in the tab alike. The ad cards and the
// banner use "iapAd" instead.
constexpr const char* kPlacement = "iap_store";

// The two rules grow equally, which keeps the text in the middle whatever its length. The row is
// returned so that a caller can refer to this place on the shelves.
Node& AddHeading(Node& column, std::string text) {
    Node& row = column.AddChild().Row(24).Pad({.top = 14});
    const auto addRule = [&] {
        AddPanel(row, {.top = palette::kInk.WithAlpha(0.3F), .radius = Box::kRound}).Grow().SetHeight(8);
    };
    addRule();
    AddLabel(row, std::move(text), font::kHeading);
    addRule();
    return row;
}

void AddAdBanner(Node& column) {
    Node& banner = AddPanel(column, BannerSurface(Tone::Gold), "adBanner").Row(16).Pad({20, 10, 32, 24});
    AddShowcase(banner, {art::kCoinStack}, 150);
    GameText& offer = AddGameText(banner, "", font::kHeading.Aligned(Align::Start));
    offer.GetNode().Grow();

    // Holds both buttons in a fixed width, so the offer's text beside it keeps its room when one
    // button replaces the other.
    Node& slot = banner.AddChild().SetWidth(340).AlignAcross(Align::Stretch);
    const ButtonParts watch = AddButton(slot, "watchAd", "Watch", Tone::Purple, icon::kVideo);
    const ButtonParts wait = AddButton(slot, "adCooldown", "", Tone::Grey);
    watch.node.SetHeight(116);
    wait.node.SetHeight(116);
    wait.button.SetInteractable(false);
    slot.Add<WatchAdButtonController>(
            WatchAdButtonController::View{watch.button, wait.button, watch.text, wait.text})
        .TurnOn();
    // The ad component and the cooldown below must name the same placement, or the wait shown
    // would belong to another ad.
    banner.Add<RewardedAdComponent>(RewardedAdComponent::View{
        .placementScreen = "iapAd", .button = watch.button, .additionalRewardTexts = {offer}});
    // Sits on the banner and not on either button, so it isn't hidden along with the buttons that
    // it is given.
    banner.Add<CooldownAdUnit>(CooldownAdUnit::View{"iapAd", wait.text, {wait.node}, {watch.node}});
}

// Cards appear in the order they are added here, and a change shows in both the scene and the tab.
// The ids repeat those in the out-of-coins and booster popups where the same item is sold, so
// rename them together.
StoreShelves::View AddShelves(Node& page) {
    const ScrollParts scroll = AddScroll(page, 26);
    scroll.node.Add<ScrollRectConfig>(true);
    AddScrollArrow(scroll.scroll);
    Node& shelves = scroll.content.Pad({.top = 8, .bottom = 40});

    AddMoneyBanner(shelves, {"bundle_small", {art::kSatchel}}, Tone::Blue, kPlacement);
    AddMoneyBanner(shelves, {.id = "bundle_large", .pictures = {art::kRoyalChest}, .tag = "BEST VALUE"},
                   Tone::Purple, kPlacement);

    AddHeading(shelves, "Coins");
    Node& fewCoins = AddCardRow(shelves);
    AddMoneyTile(fewCoins, {"coins_small", {art::kCoinStack}}, kPlacement);
    AddMoneyTile(fewCoins, {"coins_medium", {art::kCoinPile}}, kPlacement);
    Node& manyCoins = AddCardRow(shelves);
    AddMoneyTile(manyCoins, {.id = "coins_large", .pictures = {art::kCoinSack}, .tag = "POPULAR"},
                 kPlacement);
    AddMoneyTile(manyCoins, {"coins_huge", {art::kCoinChest}}, kPlacement);

    // The one heading that is kept: it goes into the view next to the scroll, as the position of
    // the boosters.
    Node& boosters = AddHeading(shelves, "Boosters");
    Node& singles = AddCardRow(shelves);
    AddCoinTile(singles, {"hint_pack", {icon::kHint}, "Hints"});
    AddCoinTile(singles, {"retry_pack", {icon::kRetry}, "Retries"});
    AddCoinTile(singles, {"time_pack", {icon::kExtraTime}, "Extra Time"});
    Node& mixed = AddCardRow(shelves);
    AddCoinTile(mixed, {"booster_pack", AllBoosters(), "Full Set"});
    AddAdTile(mixed, {"ad_boosters", {icon::kHint, icon::kRetry}, "Helping Hand"}, "iapAd");
    AddAdTile(mixed, {"ad_coins", {art::kCoinStack}, "Pocket Money"}, "iapAd");

    AddHeading(shelves, "Free Coins");
    AddAdBanner(shelves);
    return {scroll.scroll, boosters};
}

}  // namespace

void BuildStoreScene(Node& root) {
    // It opens from the profile too.
    root.SetSortingOrder(layer::kSheet + 10);
    AddArenaBackdrop(root);
    Node& page = AddPage(root, {metrics::kMargin, 20, metrics::kMargin, 0}).Column(24);
    Node& top = page.AddChild().SetHeight(116).Row().AlignAlong(Align::Start);
    Node& balances = AddPanel(top, surface::kPill).Row(28).Pad({16, 10, 36, 10});
    // Takes the balance panels, so they have to be built first.
    root.Add<IAPSceneController>(AddAmountPanels(balances, font::kBody.Sized(50)));
    const ButtonParts close = AddCloseButton(top);
    // Placed by its anchor at the right edge, while the balances start from the left.
    close.node.Place(anchor::kRight, anchor::kRight, {});
    close.button.onClick.Subscribe(&root, &IAPSceneController::OnCloseButtonClick);
    AddScreenTitle(page, "Store", Tone::Gold);
    root.Add<StoreShelves>(AddShelves(page));
}

// Has neither balances nor a close button of its own. The title sits on the page and the rest in
// `shelves`, so the title stays while the shelves are hidden.
UIPanel& BuildStoreTab(Node& panel) {
    Node& page = AddTabPage(panel);
    AddScreenTitle(page, "Store", Tone::Gold);
    Node& shelves = page.AddChild("shelves").Grow().Column().SetActive(false);
    AddShelves(shelves);
    shelves.Add<Animator>()
        .AddState("Show", {0.15F, [](Node& node, float t) { node.SetOpacity(t); }})
        .SetEntry("Show");
    // The panel that the lobby receives is on the hidden node itself, beside the animator with its
    // "Show" state.
    return shelves.Add<IAPStoreView>();
}

// Order matters: the purchase handler is made before the IAPManager that takes it, and the reward
// view before the two managers that share it.
void AddStoreServices(Node& kept) {
    using namespace Economy::Purchasing;
    Node& store = kept.AddChild("Store");
    store.Add<IAPManager>(store.Add<IAPPurchaseHandler>());
    IRewardProcessView& rewardView = store.Add<ClickAndClaimView>();
    store.Add<PurchaseManager>(rewardView);
    store.Add<AdPurchaseManager>(rewardView);
    store.Add<AdManager>();
    store.Add<AdRewardManager>();
    store.Add<MarketingRewardManager>();
}

}  // namespace torvik::scenes
