/*
 * Builds the matchmaking screen: a header, the opponent's and the player's cards with a clash
 * between them, the terms of the battle and a tip. The builders note their parts in one View,
 * which is moved into the scene's controller at the end. The View also carries two actions, one
 * that shuts the doors and one that plays the reveal. The reveal is timed around a single moment
 * of impact, at which the ribbon, the light and the shake all begin.
 */
#include "scenes/matchmaking/MatchmakingScene.h"

#include "core/config/FeatureSwitchManager.h"
#include "economy/hud/HUDDisabler.h"
#include "engine/tween/Tween.h"
#include "lobby/loading/LoadingScreenManager.h"
#include "lobby/matchmaking/MMSceneController.h"
#include "scenes/init/LoadingScreen.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/matchmaking/Doors.h"
#include "scenes/matchmaking/VersusCard.h"

namespace torvik::scenes {
namespace {

using View = MMSceneController::View;

// Seconds from the reveal until the two sides meet.
constexpr float kImpact = 0.3F;
// Distances of each piece's centre from the middle, so each one charges 330 - 240 = 90 inwards.
constexpr float kPiecesApart = 330;
constexpr float kPiecesClosed = 240;

// Answers with the ribbon that takes the header's place once the opponent is known.
Node& AddHeader(Node& page, View& view) {
    Node& header = page.AddChild("header").SetHeight(140);
    view.headerBorder = AddPanel(header, surface::kPill).Pad(Insets::Axes(56, 20));
    AddLabel(*view.headerBorder, "Finding your opponent", font::kHeading);
    // The call answers with the text, and the ribbon is its parent. Hiding the parent hides both.
    Node& ribbon = AddRibbon(header, "GET READY!").GetNode().Parent()->SetActive(false);
    return PopInWhenShown(ribbon).GetNode();
}

// What stands between the cards: two pieces that charge at each other, and the lightning where they meet.
struct Clash {
    // The moves and the scaling all last until the impact, so the pieces arrive just as bolt and
    // letters reach their final size. The light waits for the same time.
    void Play() const {
        tween::MoveOffset(white, {-kPiecesClosed, 0}, kImpact).SetEase(Ease::InBack);
        tween::MoveOffset(black, {kPiecesClosed, 0}, kImpact).SetEase(Ease::InBack);
        tween::Scale(bolt.SetActive(true).SetScale(1.8F), 1, kImpact).SetEase(Ease::InQuad);
        tween::Scale(letters.SetScale(2), 1.2F, kImpact).SetEase(Ease::InQuad);
        // Captures the node itself and not this Clash, so the delayed call does not depend on the
        // struct still being there.
        tween::Delay(light, kImpact, {&light, [&light = light] { light.SetActive(true); }});
    }

    Node& light;
    Node& white;
    Node& black;
    Node& bolt;
    Node& letters;
};

Clash AddClash(Node& page) {
    Node& gap = page.AddChild("versus").SetHeight(250);
    Node& light = gap.AddChild().Place(anchor::kCenter).SetActive(false);
    AddSunburst(light, 640, kWhite);
    AddSparkleBurst(light);
    Node& white = AddIcon(gap, icon::ChessPiece('Q'), 210).GetNode().SetOffset({-kPiecesApart, 0});
    Node& black = AddIcon(gap, icon::ChessPiece('n'), 210).GetNode().SetOffset({kPiecesApart, 0});
    // Its sorting order lifts bolt and letters over the two pieces.
    Node& front = gap.AddChild().Place(anchor::kCenter).SetSortingOrder(1);
    Node& bolt = AddIcon(front, Drawing{"versus-bolt"}, 360).GetNode().SetActive(false);
    // All five fields are node references, so the compiler would not notice a swap. The order here
    // must match the struct.
    return {light, white, black, bolt, AddLabel(front, "VS", font::kHero).GetNode()};
}

// Each call makes a flight of its own between two given nodes. Sorting order 2 keeps the coins
// above the clash, whose front has 1.
TrophyFlyVFX& AddCoinFlight(Node& root, Node& from, Node& to) {
    Node& node = root.AddChild("coins").SetSortingOrder(2);
    const auto coin = [](Node& flyer) { flyer.SetSize(76, 76).Add<Image>(icon::kCoin); };
    auto& flight =
        node.Add<ObjectFlyVFX>(ObjectFlyVFX::Settings{.flyAnimationPrefab = coin, .duration = 0.7F});
    return node.Add<TrophyFlyVFX>(TrophyFlyVFX::View{flight, from, to});
}

Node& AddTermsCard(Node& parent, std::string title, float width) {
    Node& card = AddPanel(parent, surface::kCard, "termsCard").SetSize(width, 200).Pad({.top = 16});
    // Centred on the card's top edge, so the tag sits half outside it.
    AddTag(card, std::move(title), Tone::Purple).GetNode().Parent()->Place(anchor::kTop, anchor::kCenter, {});
    return card;
}

// Stands where the prize would.
void AddPracticeTerms(Node& parent) {
    Node& card = AddTermsCard(parent, "PRACTICE DUEL", 820).Row(28);
    AddIcon(card, icon::kSwords, 104);
    AddLabel(card, "Free, with nothing to lose", font::kOnCard);
}

void AddPrize(Node& root, Node& parent, const VersusCard& opponent, const VersusCard& player, View& view) {
    view.rewardSection = parent.AddChild("rewardSection");
    view.rewardsPanel = AddTermsCard(*view.rewardSection, "PRIZE POT", 700).Row(70);
    // The prize panel is built in either case, because the View and the coin flights below refer
    // to its parts.
    if (FeatureSwitches().IsFreeMatch(CurrentBattleNumber())) AddPracticeTerms(*view.rewardSection);

    const TextStyle style = font::kNumber.Sized(80);
    const AmountParts coins = AddAmount(*view.rewardsPanel, icon::kCoin, "0", style);
    const AmountParts trophies = AddAmount(*view.rewardsPanel, icon::kTrophy, "0", style);
    PopInWhenShown(trophies.node.SetActive(false));
    AddSparkleBurst(trophies.node);
    view.rewardTrohpyText = trophies.text;
    // Both flights end at the same coin icon, and each starts from the stake of its own side.
    view.animationHelper = root.Add<MMAnimationHelper>(MMAnimationHelper::View{
        .opponentCoinFly = AddCoinFlight(root, opponent.stakeCoin, coins.icon.GetNode()),
        .playerCoinFly = AddCoinFlight(root, player.stakeCoin, coins.icon.GetNode()),
        .opponentCoinCount = opponent.stakeText,
        .playerCoinCount = player.stakeText,
        .rewardCoinCount = coins.text,
        .trophyPanel = trophies.node});
}

void AddFriendlySection(Node& parent, View& view) {
    Node& card = AddTermsCard(parent, "FRIENDLY BATTLE", 940).Row(56);
    view.friendlySection = card;
    view.friendlyHardnessText = AddGameText(card, "", font::kOnCard);
    const AmountParts clock = AddAmount(card, icon::kExtraTime, "02:00", font::kOnCard.Sized(52));
    view.friendlyMatchTimeRemainingText = clock.text;
    // A fixed width keeps the row from shifting as the digits change.
    clock.text.GetNode().SetWidth(160);
    const ButtonParts cancel = AddButton(card, "close", "Cancel", Tone::Red);
    cancel.node.SetHeight(116);
    view.friendlyCancelButton = cancel.gameButton;
}

// Puts the card at its starting point at once, then brings it back to offset zero, running
// slightly past it before it settles.
void SlideIn(Node& card, float fromX) {
    tween::MoveOffset(card.SetOffset({fromX, 0}), {}, 0.45F).SetEase(Ease::OutBack);
}

}  // namespace

void BuildMatchmaking(Node& root) {
    View view;
    AddArenaBackdrop(root);
    Node& page = AddPage(root).Column();

    AddSpacer(page);
    Node& ribbon = AddHeader(page, view);
    AddSpacer(page);
    // Cards and clash share this node, so the shake moves them together and leaves header and
    // terms still.
    Node& duel = page.AddChild("duel").Column();
    const VersusCard opponent = AddVersusCard(duel, Side::Opponent);
    const Clash clash = AddClash(duel);
    const VersusCard player = AddVersusCard(duel, Side::Player);
    AddSpacer(page, 1.4F);
    Node& terms = page.AddChild("terms");
    // Needs both cards, as the coins fly out of their stakes.
    AddPrize(root, terms, opponent, player, view);
    AddFriendlySection(terms, view);
    AddSpacer(page, 0.6F);
    view.tipText = AddGameText(page, "", font::kBody.Wrapped());
    view.tipText->GetNode().SetHeight(150);
    AddSpacer(page, 0.6F);

    const SearchPanel search = AddSearchPanel(opponent.node);
    view.loadingPanel = search.node;
    view.pvpMatchMakingWaitTimeText = search.countdown;
    view.oldLoadingPanel = AddWaitingPanel(opponent.node);
    view.opponentPanel = opponent.helper;
    view.playerPanel = player.helper;
    view.milestoneBadgeView =
        root.Add<MIlestoneBadgeView>(MIlestoneBadgeView::View{opponent.badge, player.badge});
    view.closeDoors = AddDoors(root);
    // The clash is captured by value, because the local one ends with this function. Ribbon and
    // duel are nodes of the scene, so references will do.
    view.playReveal = {
        &page, [&ribbon, &duel, clash] {
            tween::Delay(ribbon, kImpact, {&ribbon, [&ribbon] { ribbon.SetActive(true); }});
            clash.Play();
            tween::ShakePosition(duel, 0.35F, {.strength = 18, .vibrato = 24}).SetDelay(kImpact);
        }};
    // Takes the View, so everything that fills it in has to come before.
    root.Add<MMSceneController>(std::move(view));
    root.Add<MatchMakingSceneManager>(AddLoadingScreen(root));
    root.Add<HUDDisabler>();

    // The opponent enters from the right and the player from the left, each from a full page width
    // away.
    SlideIn(opponent.node, metrics::kPageWidth);
    SlideIn(player.node, -metrics::kPageWidth);
}

}  // namespace torvik::scenes
