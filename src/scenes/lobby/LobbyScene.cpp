/*
 * Builds the lobby: a backdrop, four tab panels that fill the same space, the tab bar, and the
 * covers that block or dim the screen. One View travels by reference through the builders of the
 * battle tab, each of which notes its own parts, and is then moved into the lobby component on the
 * root. Whatever needs that component itself, such as the store's watcher and the free entry
 * button, is attached after it. Several builders also use parts that an earlier one has put in the
 * View, so their order matters.
 */
#include "scenes/lobby/LobbyScene.h"

#include "core/DI.h"
#include "economy/EconomyManager.h"
#include "lobby/menu/BattleButton.h"
#include "lobby/menu/MainMenuScene.h"
#include "lobby/tutorial/LobbyFTUEHelper.h"
#include "online/friendly/FriendlyButton.h"
#include "online/leagues/LeaderBoardReward.h"
#include "online/profile/PlayerProfileView.h"
#include "scenes/history/HistoryTab.h"
#include "scenes/init/LoadingScreen.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/leagues/LeagueTab.h"
#include "scenes/lobby/TabBar.h"
#include "scenes/progression/ProgressViews.h"
#include "scenes/store/GiftBoxes.h"
#include "scenes/store/Offers.h"
#include "scenes/store/SideButtons.h"
#include "scenes/store/StoreScene.h"
#include "scenes/tutorial/Guides.h"
#include "ui/effects/IdleAnimations.h"
#include "ui/effects/PointerAnimationHelper.h"
#include "ui/layout/SelectiveTouchBlocker.h"
#include "ui/layout/UIElement.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

using View = MainMenuScene::View;

void AddProfileCard(Node& parent) {
    const ButtonParts card = AddBareButton(parent, "profile", surface::kGlass);
    card.node.SetSize(600, 168).Add<OndrixUIButton>();
    // The lobby component does not exist yet at this point. The click is therefore tied to the
    // card's own node and calls a method that needs no lobby object.
    card.button.onClick.Subscribe(&card.node, &MainMenuScene::OpenPlayerProfile);
    card.body.Pad({16, 0, 32, 0});

    const AvatarParts avatar = AddAvatar(card.body, 136);
    Node& lines = card.body.AddChild().Grow().Column().Pad({.left = 6});
    GameText& name = AddGameText(lines, "", font::kHeading.Sized(52).Aligned(Align::Start));
    GameText& elo = AddGameText(lines, "", font::kNumber.Sized(40).Aligned(Align::Start));
    Image& flag = AddIcon(card.body, {}, 76);
    // The inner call runs first, so the view is on the node before the controller that receives
    // it. Name, number and flag are empty until they are filled from there.
    card.node.Add<PlayerProfileController>(
        card.node.Add<PlayerProfileView>(PlayerProfileView::View{avatar.face, name, elo, flag}));
}

void AddFriendlyButton(Node& row) {
    const ButtonParts friendly = AddBareButton(row, "friendly", surface::Raised(Tone::Blue, 48));
    friendly.node.SetWidth(280).Add<OndrixUIButton>();
    friendly.body.Column().AlignAlong(Align::Center);
    AddIcon(friendly.body, Emoji{"🤝"}, 112);
    AddLabel(friendly.body, "Friend", font::kBody.Sized(50));
    friendly.node.Add<FriendlyButton>();
}

// Fills in both the button and its BattleButton in the View. Later steps, the guide and the
// selective blocker, read the button from there.
void AddPlayButton(Node& row, View& view) {
    const ButtonParts play = AddBareButton(row, "play", surface::Raised(Tone::Green, 48));
    // The friendly button has a fixed width, and this one takes what is left of the row.
    play.node.Grow();
    play.body.Column().AlignAlong(Align::Center);
    AddLabel(play.body, "PLAY", font::kHero).GetNode().SetHeight(128).Add<UIElementPulseAnimation>();

    const TextStyle caption = font::kSmall.Sized(38);
    const TextStyle amount = font::kNumber.Sized(40);
    Node& terms = play.body.AddChild().Row(10).Pad({20, 0, 20, 6});
    AddLabel(terms, "Entry", caption);
    BattleButton::View labels{.entryFeeText = AddAmount(terms, icon::kCoin, "", amount).text};
    // The wrapper's padding sets the prize apart from the entry fee, wider than the row's own gap
    // of 10.
    AddLabel(terms.AddChild().Pad({.left = 22}), "Win", caption);
    labels.rewardText = AddAmount(terms, icon::kCoin, "", amount).text;
    labels.rewardTrophies = AddAmount(terms, icon::kTrophy, "", amount).text;

    view.btPlayButton = play.button;
    view.battleButton = play.node.Add<BattleButton>(std::move(labels));
}

void AddBattlePanel(Node& page, View& view) {
    // Stretching gives both buttons the height of the row, which is why neither sets a height of
    // its own.
    Node& row = page.AddChild("battlePanel").SetHeight(232).Row(32).AlignAcross(Align::Stretch);
    AddFriendlyButton(row);
    AddPlayButton(row, view);
    auto& fade = row.Add<FadeDisableEnable>();
    fade.fadeDuration = 0.2F;
    fade.disableOnHide = false;
    view.battlePanel = fade;
}

// Arrows that climb to the counter bar's coin button, whose centre is this far in from the page's edge. The
// profile card lies right below the button, so they keep to the strip between the button and the player's
// name: the last one's point meets the button, the first one's foot sits on the card's rim above the name.
PointerAnimationHelper& AddCoinPointer(Node& page) {
    // A fixed number, so it has to change whenever the coin button moves.
    constexpr float kCoinButtonX = 368;
    Node& arrows = page.AddChild("coinPointer")
                       .Place(anchor::kTopLeft, {kCoinButtonX, -metrics::kHudHeight})
                       .SetSortingOrder(layer::kHud);
    std::vector<Ref<Node>> pointers;
    // From the lowest arrow to the highest, 12 apart, so that the list handed to the animation
    // runs in the direction of the climb.
    for (const float rise : {-33.0F, -21.0F, -9.0F}) {
        Image& arrow = AddIcon(arrows, icon::kChevron, 60);
        arrow.SetColor(palette::kGold);
        // The quarter turn makes the chevron point upwards.
        pointers.emplace_back(arrow.GetNode().Place(anchor::kBottom, {0, rise}).SetRotation(90));
    }
    return arrows.Add<PointerAnimationHelper>(
        PointerAnimationHelper::View{.pointers = pointers, .cycleTime = 0.22F, .loops = 10});
}

// The buttons go on the page, while the root is passed along for what they open. Gifts and the
// advert stand on the right, offers on the left.
void AddSideButtons(Node& root, Node& page, View& view) {
    Node& column = page.AddChild("sideButtons")
                       .Place(anchor::kTopRight, {-metrics::kMargin, -metrics::kHudHeight - 10})
                       .Column(34);
    const GiftBoxParts gifts = AddGiftBoxes(root, column);
    view.dailyRewardSystem = gifts.system;
    view.dailyReward = gifts.panel;
    view.dailyRewardButton = gifts.button;
    view.lobbyAdRewardTexts = AddLobbyAdButton(column);
    // The profile card starts 10 below the counter bar and is 168 high, so it ends at 178.
    // Starting at 230 leaves a gap of 52 beneath it.
    Node& belowProfile = page.AddChild("offerButtons")
                             .Place(anchor::kTopLeft, {metrics::kMargin, -metrics::kHudHeight - 230})
                             .Column(34);
    view.iapStrategyManager = AddOffers(root, belowProfile);
}

// For a player who cannot pay for the next battle.
void AddFreeEntryButton(Node& page, MainMenuScene& lobby) {
    // Joins the column that AddSideButtons made, below the offers. The name must match the one
    // given there, as the result of the search is used without a check.
    const SideButton side = AddSideButton(*page.Find("offerButtons"), "freeEntry", Tone::Green, "Free Entry");
    AddIcon(side.button.body, Emoji{"🎟️"}, 104);
    side.button.button.onClick.Subscribe(&lobby, &MainMenuScene::OfferEntryFeeAd);
    ShowWhile(page, side.slot, [] {
        const auto& wallet = DI::di().economyManager;
        // Readiness is tested first, so the button does not flash up before the balance is known.
        // The comparison is strict: with a fee of 100 it shows at 99 coins and not at 100.
        return wallet->isReady() && wallet->totalCoins() < wallet->GetBattleFee();
    });
}

// Tells the lobby when the store's tab comes and goes.
class StoreTab final : public Component {
public:
    explicit StoreTab(Ref<MainMenuScene> lobby) : lobby_(std::move(lobby)) {}

private:
    // Both hooks follow the store panel's own activity, so the lobby hears of a change however the
    // panel was switched.
    void OnEnabled() override { lobby_->ShowIAPStore(true); }
    void OnDisabled() override { lobby_->ShowIAPStore(false); }

    Ref<MainMenuScene> lobby_;
};

// The padding keeps the column clear of the counter bar above and the tab bar below. Children
// placed by an anchor add the bar's height themselves.
void BuildBattleTab(Node& root, Node& panel, View& view) {
    Node& page = AddPage(panel, {metrics::kMargin, metrics::kHudHeight + 10, metrics::kMargin,
                                 metrics::kTabBarHeight + 90})
                     .Column();
    AddProfileCard(page.AddChild().AlignAcross(Align::Start));

    // The spacers share the free height as 3 to 2, so 500 to spare would put 300 above the
    // progress area and 200 below it.
    AddSpacer(page, 3);
    const ProgressArea progress = AddProgressArea(page, root);
    view.progressionView = progress.progressionView;
    view.milestoneSystem = progress.milestoneSystem;
    AddSpacer(page, 2);

    // Made before the battle panel so that it stands above it in the column, but filled after it,
    // because the guide needs the play button that AddBattlePanel notes in the View.
    Node& tipSlot = page.AddChild("tipSlot");
    AddBattlePanel(page, view);
    view.ftueHelper = AddLobbyGuide(tipSlot, view.btPlayButton->GetNode());
    view.buyInsistPointer = AddCoinPointer(page);
    AddSideButtons(root, page, view);
}

// Each panel fills the root and would cover the others, so they all start hidden and the caller
// switches on the one to begin with.
Node& AddTabPanel(Node& root, std::string name) {
    return root.AddChild(std::move(name)).Fill().SetActive(false);
}

}  // namespace

void BuildLobbyScene(Node& root) {
    AddArenaBackdrop(root);
    Node& store = AddTabPanel(root, "storePanel");
    Node& battle = AddTabPanel(root, "battleTab").SetActive(true);
    Node& league = AddTabPanel(root, "leaguePanel");
    Node& history = AddTabPanel(root, "historyPanel");

    View view;
    // The order of the entries is the order of the buttons, and each one ties a button to the
    // panel it opens.
    view.navigatorBar = AddTabBar(root, {{"tabStore", "Store", Drawing{"stall"}, store},
                                         {"tabBattle", "Battle", icon::kSwords, battle},
                                         {"tabLeague", "League", icon::kMedal, league},
                                         {"tabHistory", "History", icon::kScroll, history}});
    view.iapStore = BuildStoreTab(store);
    BuildBattleTab(root, battle, view);
    BuildLeagueTab(league);
    BuildHistoryTab(history);

    // Added after the panels and the bar, as are the covers below, so that they come later among
    // the root's children. They start hidden.
    view.touchBlocker = root.AddChild("touchBlocker").Fill().BlockPointer().SetActive(false);
    view.leaderBoardReward =
        root.Add<LeaderBoardReward>(root.AddChild().Fill().BlockPointer().SetActive(false));
    view.selectiveTouchBlocker = AddShade(root).SetOpacity(0.6F).SetActive(false);
    // The play button is the one node in the list. It is read from the View, so the battle tab has
    // to be built by now.
    view.selectiveTouchBlocker->Add<SelectiveTouchBlocker>(
        std::vector<Ref<Node>>{view.btPlayButton->GetNode()});
    view.goLoadingScreen = AddLoadingScreen(root);
    // The View is spent after this line, so the steps below work with the component instead.
    auto& lobby = root.Add<MainMenuScene>(std::move(view));
    store.Add<StoreTab>(lobby);
    // Relies on AddPage naming its node "page", and on the column of offers already being there.
    AddFreeEntryButton(*battle.Find("page"), lobby);
}

}  // namespace torvik::scenes
