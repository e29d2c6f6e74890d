/*
 * Builds the result screen of a battle and fills one ResultScreenView::View on the way. The page
 * runs from the verdict and the two players through the report, the rewards and the offers down to
 * the ways on. Each helper adds its part and writes the widgets that the screen must control into
 * the View; a button that still needs a handler is returned instead. Overlays go on the root after
 * the page, with the loading screen last. Once the View is complete, ResultScreenView is created
 * and the remaining buttons are subscribed to it.
 */
#include "companions/results/ResultContinueButton.h"
#include "companions/results/screen/ResultScreenView.h"
#include "companions/results/screen/ResultViews.h"
#include "core/DI.h"
#include "lobby/tutorial/FTUEFunction.h"
#include "online/battle/PVPGameManager.h"
#include "online/profile/PlayerProfileView.h"
#include "scenes/init/LoadingScreen.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/progression/ProgressViews.h"
#include "scenes/results/ResultScenes.h"
#include "scenes/results/SolutionsPanel.h"
#include "scenes/tutorial/Guides.h"
#include "ui/effects/TrophyFlyVFX.h"
#include "ui/popups/OneButtonPopup.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

using View = ResultScreenView::View;

struct Side {
    Node& avatar;
    Node& crown;
    Badge& badge;
    Image& flag;
    PlayerProfileView& profile;
    GameText& score;
    GameText& elo;
};

// Stacks avatar, name, score and ELO, in that order. The crown, badge and flag hang on the
// avatar's node, so they keep to its edges and take no room in the column. The ELO text is created
// in the return statement and so comes last.
Side AddSide(Node& row, Color scoreColor) {
    Node& column = row.AddChild().Grow().Column().Pad({.top = 84});
    const AvatarParts avatar = AddAvatar(column, 220);
    Node& crown =
        AddIcon(avatar.node, icon::kCrown, 108).GetNode().Place(anchor::kTop, anchor::kBottom, {0, -30});
    PopInWhenShown(crown);
    Badge& badge = AddArenaBadge(avatar.node, 76);
    badge.GetNode().Place(anchor::kBottomLeft, anchor::kCenter, {4, 22});
    Image& flag = AddIcon(avatar.node, {}, 76);
    flag.GetNode().Place(anchor::kBottomRight, anchor::kCenter, {-4, 22});

    GameText& name = AddGameText(column.AddChild().Pad({.top = 14}), "", font::kHeading.Sized(52));
    GameText& score = AddGameText(column, "0", font::kHero.Sized(104).Colored(scoreColor));
    score.GetNode().SetHeight(112);
    auto& profile = column.Add<PlayerProfileView>(PlayerProfileView::View{avatar.face, name, nullptr, flag});
    return {avatar.node, crown, badge, flag, profile, score, AddGameText(column, "", font::kSmall.Sized(40))};
}

// Starts hidden, and pops in when it is made active. The three verdicts share one slot without a
// row or column, so they are meant to be shown one at a time.
Node& AddVerdict(Node& slot, std::string text, Tone tone) {
    Node& ribbon = AddRibbon(slot, std::move(text), tone, font::kHero)
                       .GetNode()
                       .Parent()
                       ->SetSize(720, 164)
                       .SetActive(false);
    PopInWhenShown(ribbon);
    return ribbon;
}

// Over the verdict, which has been read by then, and clear of the rewards and the buttons.
Node& AddBusyBanner(Node& verdict) {
    Node& banner = AddPanel(verdict, surface::Plaque(48, 4))
                       .Place(anchor::kCenter, {0, 0})
                       .SetSize(980, 170)
                       .SetActive(false);
    AddLabel(banner, "Your opponent is busy", font::kBody.Sized(50));
    return PopInWhenShown(banner).GetNode();
}

// Returns the button on the player's own face.
Button& AddDuel(Node& page, View& view) {
    // Holds the verdict ribbons and, added later and therefore above them, the busy banner. Its
    // fixed height keeps the players in place while these come and go.
    Node& verdict = page.AddChild().SetHeight(168);
    Node& row = page.AddChild().Row().AlignAcross(Align::Start);
    const Side player = AddSide(row, palette::kGold);
    AddLabel(row.AddChild().SetWidth(140).Pad({.top = 150}), "VS", font::kTitle);
    const Side opponent = AddSide(row, kWhite);

    // The player's side gets a controller for its profile. The opponent's profile and flag are
    // passed out through `view` instead, for the screen to fill in.
    player.avatar.Add<PlayerProfileController>(player.profile);
    player.avatar.Add<BadgeIndicator>(player.badge);
    opponent.avatar.Add<BadgeIndicator>(opponent.badge);
    // A win or a loss highlights a ribbon together with the crown of whoever won; a draw has no
    // crown. This must exist before the match stats view below, which takes it as an argument.
    auto& winner = verdict.Add<WinnerDisplayView>(WinnerDisplayView::View{
        .winnerHighlights = {AddVerdict(verdict, "VICTORY", Tone::Gold), player.crown},
        .oppHighlights = {AddVerdict(verdict, "DEFEAT", Tone::Purple), opponent.crown},
        .gameDrawHighlight = {AddVerdict(verdict, "DRAW", Tone::Blue)},
    });
    view.opponentBusyBanner = AddBusyBanner(verdict);
    view.matchStatsView = row.Add<ResultMatchStatsView>(ResultMatchStatsView::View{
        player.score, opponent.score, player.elo, opponent.elo, winner, palette::kBad, palette::kGood});
    view.opponent = opponent.profile;
    view.opponentFlag = opponent.flag;
    view.playerBadge = player.badge.GetNode();
    view.opponentBadge = opponent.badge;
    // Turns the avatar's node itself into the button, so the badge and flag hanging on it are part
    // of it.
    return player.avatar.SetName("profile").Add<Button>();
}

DisplayView& AddReport(Node& page) {
    Node& panel = AddPanel(page).Column().Pad(Insets::Axes(20, 14));
    // Writes the two new count texts into the references passed in, so each call sets one pair of
    // fields in the View. Both counts grow, which shares the remaining width between them and
    // keeps the caption of 320 in the middle.
    const auto addLine = [&panel](std::string caption, Ref<GameText>& player, Ref<GameText>& opponent) {
        Node& line = panel.AddChild().SetHeight(70).Row();
        (player = AddGameText(line, "0", font::kHeading.Sized(50)))->GetNode().Grow();
        AddLabel(line, std::move(caption), font::kOnGlass).GetNode().SetWidth(320);
        (opponent = AddGameText(line, "0", font::kHeading.Sized(50)))->GetNode().Grow();
    };
    ResultBattleRepotView::View view;
    addLine("Correct", view.playerCorrectCount, view.opponentCorrectCount);
    addLine("Incorrect", view.playerIncorrectCount, view.opponentInorrectCount);
    addLine("Time bonus", view.playerTimeBonus, view.OpponentTimeBonus);
    return panel.Add<ResultBattleRepotView>(std::move(view));
}

void AddRewards(Node& root, Node& page, View& view) {
    Node& card = AddPanel(page, surface::kCard).SetHeight(144).Row(120).Pad({.bottom = surface::kCard.lip});
    const AmountParts coins = AddAmount(card, icon::kCoin, "0", font::kNumber.Sized(68));
    const AmountParts trophies = AddAmount(card, icon::kTrophy, "0", font::kNumber.Sized(68));
    PopInWhenShown(coins.node);
    PopInWhenShown(trophies.node);
    // Receives the trophies before the coins, although the coins come first on the card.
    view.rewardView = card.Add<ResultRewardView>(
        ResultRewardView::View{trophies.text, coins.text, coins.icon.GetNode(), trophies.node, coins.node});
    view.miniProgressionView = AddMiniProgression(page);

    // A node on the root with the effects layer, so that the flying trophies pass over the cards
    // instead of being sorted with the page.
    Node& flight = root.AddChild("trophyFlight").Fill().SetSortingOrder(layer::kEffects);
    auto& flyers = flight.Add<ObjectFlyVFX>(ObjectFlyVFX::Settings{
        .flyAnimationPrefab = [](Node& flyer) { flyer.SetSize(72, 72).Add<Image>(icon::kTrophy); },
        .duration = 0.4F,
        .spawnToFlyInterval = 0.035F});
    // The trophies fly from the icon on the rewards card to the mini progression row. That row
    // must already be stored in `view`, as it is read here.
    view.trophyFlyVFX = flight.Add<TrophyFlyVFX>(
        TrophyFlyVFX::View{flyers, trophies.icon.GetNode(), view.miniProgressionView->GetNode()});
}

// Stands where the rewards would.
void AddFriendlyNote(Node& page) {
    // The same height and bottom padding as the rewards card, so the page does not shift if one
    // takes the other's place.
    Node& card = AddPanel(page, surface::kCard).SetHeight(144).Row(24).Pad({.bottom = surface::kCard.lip});
    AddIcon(card, Emoji{"🤝"}, 92);
    AddLabel(card, "A friendly, just for the glory", font::kOnCard);
}

ButtonParts AddSideButton(Node& parent, std::string name, std::string caption, Tone tone,
                          Sprite picture = {}) {
    const ButtonParts button =
        AddButton(parent, std::move(name), std::move(caption), tone, std::move(picture));
    button.node.Grow();
    return button;
}

// Returns the button that opens the review.
GameButton& AddOffers(Node& page, View& view) {
    Node& row = page.AddChild().Row(28);
    view.watchAdButtonParent = row.AddChild().Grow(1.2F).Row();
    const ButtonParts ad = AddSideButton(view.watchAdButtonParent, "watchAd", "", Tone::Gold, icon::kVideo);
    const ButtonParts spent =
        AddSideButton(view.watchAdButtonParent, "adWatched", "", Tone::Gold, icon::kCheck);
    spent.button.SetInteractable(false);
    view.watchAdButton = ad.button;
    view.adDisabledButton = spent.node;
    view.adRewardTexts = {ad.text, spent.text};

    const ButtonParts solutions = AddSideButton(row, "solutions", "Solutions", Tone::Blue);
    solutions.node.Add<OndrixUIButton>();
    return solutions.gameButton;
}

// Gives one button two captions and starts it as "Continue". The existing caption is found as the
// first label within the button, so this must run on a button that has one, and before other
// labels are put ahead of it.
void AddClaimFace(Button& button) {
    Node& caption = button.GetNode().GetAllWithin<Label>().front()->GetNode();
    Node& claim = AddLabel(*caption.Parent(), "Claim", font::kTitle.Sized(66)).GetNode();
    button.GetNode()
        .Add<ResultContinueButton>(ResultContinueButton::View{{caption}, {claim}})
        .SetAsContinueButton();
}

// Returns the two Continue buttons.
std::array<Ref<Button>, 2> AddWaysOn(Node& page, View& view) {
    constexpr float kHeight = 164;
    Node& row = page.AddChild().Row(28);
    const ButtonParts home = AddIconButton(row, "home", Drawing{"home"}, Tone::Blue, kHeight);
    view.homeButton = home.button;

    const auto addTall = [=](Node& parent, std::string name, std::string caption, Tone tone) -> Button& {
        const ButtonParts button = AddSideButton(parent, std::move(name), std::move(caption), tone);
        button.node.SetHeight(kHeight);
        // Replaces the style that AddButton has given the caption, to suit the taller button.
        button.text->GetNode().Get<Label>()->SetStyle(font::kTitle.Sized(66));
        return button.button;
    };
    Button& alone = addTall(row, "continue", "Continue", Tone::Green);
    view.playButton = alone.GetNode();
    AddClaimFace(alone);
    view.RematchButton = addTall(row, "rematch", "Rematch", Tone::Green);
    view.pvpRematchGroup = row.AddChild().Grow().Row(28);
    view.pvpRematchButton = addTall(view.pvpRematchGroup, "rematch", "Rematch", Tone::Blue);
    // The array's elements are evaluated in order, and the group's Rematch was added above, so
    // Continue stands to its right.
    return {alone, addTall(view.pvpRematchGroup, "continue", "Continue", Tone::Green)};
}

// The sheet is switched on as soon as it is built. "Show Me" goes to the popup first, whose
// `onButtonClick` then calls OnShowButtonClicked on the solutions manager; the cross goes to the
// popup's OnCloseButtonClick.
Node& AddSolutionPrompt(Node& root, SolutionsManager& review) {
    Node& prompt = AddSheet(root, "solutionPopup").SetActive(true);
    const DialogParts dialog = AddDialog(prompt, "Solutions");
    AddIcon(dialog.content, icon::kMagnifier, 190);
    AddLabel(dialog.content, "Some puzzles got away.\nSee how they are solved?", font::kMessage);

    auto& popup = prompt.Add<OneButtonPopup>(OneButtonPopup::Settings{});
    popup.onButtonClick.Subscribe(&review, &SolutionsManager::OnShowButtonClicked);
    Clicking(AddButton(dialog.content, "ok", "Show Me"))
        .onClick.Subscribe(&popup, &OneButtonPopup::OnButtonClick);
    Clicking(AddCloseButton(dialog.card)).onClick.Subscribe(&popup, &OneButtonPopup::OnCloseButtonClick);

    return prompt;
}

}  // namespace

void BuildResultScene(Node& root) {
    AddArenaBackdrop(root);
    Node& page = AddPage(root, {60, metrics::kHudHeight + 10, 60, metrics::kMargin}).Column(22);
    View view;
    AddSpacer(page);
    Button& profile = AddDuel(page, view);
    view.battleReportView = AddReport(page);
    AddRewards(root, page, view);
    // The rewards are built in a friendly as well, so the View's reward fields are set in either
    // case. Needs a `pvpGameManager` in the DI container by the time the scene is built.
    if (DI::di().pvpGameManager->isPvF()) AddFriendlyNote(page);
    // Kept for the guide below. The guide goes into this space above the offers, but it also needs
    // `playButton`, which AddWaysOn sets.
    Node& gap = AddSpacer(page);
    GameButton& solutions = AddOffers(page, view);
    const auto continueButtons = AddWaysOn(page, view);
    view.battleFtue = AddResultGuide(gap, view.playButton);

    view.confettiParticles = AddConfetti(root).GetNode().SetActive(false);
    view.touchBlocker = root.AddChild("touchBlocker").Fill().BlockPointer().SetActive(false);
    // The panel comes before the prompt, because the prompt subscribes the solutions manager that
    // is created here.
    view.solutionsManager = AddSolutionsPanel(root, solutions);
    view.solutionPopup = AddSolutionPrompt(root, view.solutionsManager);

    // Added after the page and the other overlays and visible from the start, so it covers the
    // screen while its contents are still placeholders.
    AddLoadingScreen(root).SetActive(true);

    // `view` must not be moved here, since `homeButton` is still read from it below. The handlers
    // are subscribed last because they need the finished screen.
    auto& screen = root.Add<ResultScreenView>(view);
    // Both Continue buttons lead to the same handler, so it makes no difference which of them is
    // shown.
    for (const auto& button : continueButtons)
        button->onClick.Subscribe(&screen, &ResultScreenView::OnContinue);
    view.homeButton->onClick.Subscribe(&screen, &ResultScreenView::OnHomeButton);
    profile.onClick.Subscribe(&screen, &ResultScreenView::OnPlayerProfileClicked);
}

}  // namespace torvik::scenes
