/*
 * Builds the node tree of the battle and hands its changing parts to the match manager.
 * BuildBattleScene stacks cards, header, board and footer in one column, then lays notices,
 * dialogs and the curtain over them. The helpers before it add one part of the scene at a time,
 * and most return the references that later steps need. These gather in a BattleView, which is
 * moved into TorvikMatchManager near the end, so whatever the manager is to hold has to be set by
 * then. Boosters and guides come last, as they take the finished manager.
 */
#include "scenes/battle/BattleScene.h"

#include "companions/results/BattleGameManager.h"
#include "companions/results/ShowdownHandler.h"
#include "core/DI.h"
#include "lobby/progression/widgets/Badge.h"
#include "match/battle/MatchOverScreen.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/widgets/GameOverUIManager.h"
#include "match/widgets/PuzzleHeader.h"
#include "match/widgets/TKUISetter.h"
#include "online/profile/DpOptionManager.h"
#include "online/profile/ProfileSaver.h"
#include "scenes/battle/BattleBoard.h"
#include "scenes/battle/BattleNotices.h"
#include "scenes/battle/BoosterBar.h"
#include "scenes/battle/Bots.h"
#include "scenes/battle/SideCard.h"
#include "scenes/kit/Motion.h"
#include "scenes/tutorial/Guides.h"

namespace torvik::scenes {
namespace {

constexpr float kBoardSize = 1040;

// Returns the red glow of the low-time warning.
Node& AddBattleBackdrop(Node& root, const ArenaLook& look) {
    // The glow is a child of the sky, so it belongs to the backdrop that is added before the page.
    Node& sky = AddBackdrop(root, look.skyTop, look.skyBottom).GetNode();
    return AddPanel(sky, {.top = palette::kDanger.WithAlpha(0.75F)}, "warning").Fill();
}

// The player's own picture is already known from the saved profile, so this card is filled during
// the build. The rival's face, name and flag go to OpponentSide instead.
void ShowPlayer(const SideCard& card) {
    card.face->SetSprite(DI::di().dpOptionManager->config().GetDpSprite(ProfileSaver::dp()));
    card.name->SetText("you");
    card.flag->GetNode().SetActive(false);
}

Node& AddPill(Node& row) {
    return AddPanel(row, surface::kPill).Row(10).SetHeight(50).Pad(Insets::Axes(24, 0));
}

PuzzleHeader& AddHeader(Node& page) {
    Node& header = page.AddChild("header").SetHeight(140).Column(4).AlignAlong(Align::Center);
    // The heading is created while the view is initialised, which makes it the first child of the
    // column, ahead of the row of pills.
    PuzzleHeader::View view{.modeHeaderText = AddLabel(header, "", font::kHeading.Sized(58))};
    Node& details = header.AddChild().Row(14).SetHeight(50);

    // The pill itself is the indicator, so hiding this one node takes the king and the words with
    // it.
    view.goPlayerTurnIndicator = AddPill(details);
    AddIcon(*view.goPlayerTurnIndicator, icon::ChessPiece('K'), 42);
    AddLabel(*view.goPlayerTurnIndicator, "You play white", font::kOnGlass.Sized(32));

    view.goTopPanel = AddPill(details);
    view.tmpMovesLeftCount = AddLabel(*view.goTopPanel, "", font::kOnGlass.Sized(36).Colored(palette::kGold));
    view.tmpMovesLeftText = AddLabel(*view.goTopPanel, "", font::kOnGlass.Sized(32));

    Node& counter = AddPanel(header, surface::kGlass, "MovesCounter")
                        .Place(anchor::kRight, {-16, -6})
                        .SetSize(144, 100)
                        .Pad(8);
    view.coinsCollectMovesCounterGO = counter;
    view.movesCounter = AddLabel(counter, "", font::kSmall.Sized(31));
    // The component sits on the header's own node. BuildBattleScene relies on that when it lists
    // view.header->GetNode() among the nodes to hide at the end of the match.
    return header.Add<PuzzleHeader>(std::move(view));
}

GameOverUIManager& AddPuzzleOverPanel(Node& footer) {
    Node& panel = footer.AddChild("puzzleOver").Fill({.bottom = 34});
    PopInWhenShown(panel);
    Node& line = panel.AddChild().Row(16);
    Label& status = AddLabel(line, "", font::kHeading.Sized(50));
    Node& next = AddIcon(line, icon::kCheck, 48).GetNode();
    return panel.Add<GameOverUIManager>(
        GameOverUIManager::View{status, next, AddSparkleBurst(panel).GetNode()});
}

void AddShowdown(Node& root) {
    const DialogParts dialog = AddDialog(root, "Showdown");
    Label& result = AddLabel(dialog.content, "", font::kOnCard);
    Node& sides = dialog.content.AddChild().Row(60);
    // Braces evaluate their contents from left to right, so the two notes enter the row in the
    // order of the view's fields. In a call with parentheses that order would not be guaranteed.
    auto& showdown = dialog.card.SetActive(false).Add<ShowdownHandler>(
        ShowdownHandler::View{result, AddLabel(sides, "", font::kNote), AddLabel(sides, "", font::kNote)});
    AddCloseButton(dialog.card).button.onClick.Subscribe(&showdown, &ShowdownHandler::OnExitClicked);
}

// No component is added here. The references go back for the view's matchOver, while both buttons
// call functions of MatchOverScreen directly.
BattleView::MatchOver AddMatchOverScreen(Node& root) {
    const DialogParts dialog = AddDialog(root, "Battle over");
    Node& rival = dialog.content.AddChild().Row(24);
    Image& face = AddAvatar(rival, 130).face;
    Label& name = AddLabel(rival, "", font::kOnCard);
    Node& scores = dialog.content.AddChild("closingScores").Row(40);
    Label& own = AddLabel(scores, "0", font::kHero.Colored(palette::kGold));
    AddLabel(scores, ":", font::kHero);
    Label& other = AddLabel(scores, "0", font::kHero);
    AddButton(dialog.content, "next", "Next")
        .button.onClick.Subscribe(&root, MatchOverScreen::OnGameOverNextButtonClicked);
    AddButton(dialog.content, "restart", "Play again", Tone::Blue)
        .button.onClick.Subscribe(&root, MatchOverScreen::OnGameOverRestartButtonClicked);
    // The values are matched by position: the name comes before the face, although the face was
    // built first.
    return {dialog.card.SetActive(false), name, face, own, other};
}

// The arena's bare sky, out of which the battle appears. The matchmaking's doors open in front of it.
Animator& AddCurtain(Node& root, const ArenaLook& look) {
    // It fills the screen from the start, but at opacity 0 and without taking taps, so the scene
    // beneath stays visible and usable until a state is played.
    Node& curtain = root.AddChild("LoadingScreen").Fill().SetSortingOrder(1).SetOpacity(0).IgnorePointer();
    AddBackdrop(curtain, look.skyTop, look.skyBottom);
    // The two states mirror each other: at t = 0.25 the intro has an opacity of 0.25 and the outro
    // one of 0.75. The outro must end at 0, since the curtain is not switched off here.
    return curtain.Add<Animator>()
        .AddState(BattleView::kLoadingIntro, {0.2F, [](Node& node, float t) { node.SetOpacity(t); }})
        .AddState(BattleView::kLoadingOutro, {0.25F, [](Node& node, float t) { node.SetOpacity(1 - t); }});
}

// The dot hangs beside the face, under the same parent. The face must therefore already have a
// parent, which is dereferenced unchecked.
Image& AddStatusDot(const SideCard& card) {
    Image& dot = AddIcon(*card.face->GetNode().Parent(),
                         Box{.radius = Box::kRound, .border = 4, .borderColor = palette::kInk}, 32);
    dot.GetNode().Place(anchor::kBottomLeft, anchor::kCenter, {10, 10});
    return dot;
}

// Pairs one badge view with three of its methods, so that OpponentSide can call them without
// holding the view itself. The badge view has to live as long as the side does; both are added to
// the board's node.
OpponentSide::Badges Wire(MIlestoneBadgeView& badges) {
    return {.SetOpponentIndex = {&badges, &MIlestoneBadgeView::SetOpponentIndex},
            .HidePlayerBadge = {&badges, &MIlestoneBadgeView::HidePlayerBadge},
            .HideOpponentBadge = {&badges, &MIlestoneBadgeView::HideOpponentBadge}};
}

OpponentSide& AddOpponentSide(Node& board, const SideCard& player, const SideCard& opponent,
                              StarOverlayUIManager& marks) {
    // The badge view and the waiting notice are created while this argument is built, so both are
    // on the board before OpponentSide is. In the badge view the rival's badge comes first, then
    // the player's.
    return board.Add<OpponentSide>(OpponentSide::View{
        .goOpponentProfilePic = opponent.face,
        .goOpponentProfileName = opponent.name,
        .opponentFlag = opponent.flag,
        .badgeView =
            Wire(board.Add<MIlestoneBadgeView>(MIlestoneBadgeView::View{opponent.badge, player.badge})),
        .goOpponentThinking = AddWaitingNotice(board, "Your rival is thinking…"),
        .countdown = opponent.side.countdown,
        .marks = marks});
}

}  // namespace

void BuildBattleScene(Node& root) {
    // The arena is read once, here, so it has to be chosen before the scene is built. Backdrop,
    // board, curtain and booster shelf all take their look from it.
    const ArenaLook& look = LookOfArena(TKUISetter::currentArena());
    Node& warning = AddBattleBackdrop(root, look);
    // The bottom inset equals the height of the booster bar, which keeps the column clear of the
    // shelf that is added to the root later.
    Node& page = AddPage(root, {20, 28, 20, kBoosterBarHeight}).Column();

    Node& cards = page.AddChild("cards").Row(28);
    const SideCard player = AddSideCard(cards, true);
    const SideCard opponent = AddSideCard(cards, false);
    ShowPlayer(player);
    BattleView view{
        .player = player.side, .opponent = opponent.side, .oppOnlineStatus = AddStatusDot(opponent)};

    // This spacer and the one after the footer take up the spare height, so header, board and
    // footer stay together between them.
    AddSpacer(page);
    view.header = AddHeader(page);
    const BattleBoard board = AddBattleBoard(page, look, kBoardSize);
    view.board = board.view;
    view.drag = board.drag;
    // One strip of fixed height serves the urging line, the bot's status, the puzzle's result and
    // the count-in, so the board does not move when they change.
    Node& footer = page.AddChild("footer").SetHeight(100);
    AddSpacer(page);

    Node& urging = AddLabel(footer, "Find the best move!").GetNode();
    view.bcmBotCharacter = AddBotStatus(footer);
    view.bcmBotCharacter->GetNode().Place(anchor::kBottom, {0, 4});
    view.goPuzzleOverUI = AddPuzzleOverPanel(footer);

    view.puzzleDelayTimer = AddCountIn(footer);
    // This has to come before AddOpponentSide, which dereferences goStarOverlay.
    view.goStarOverlay = board.area.Add<StarOverlayUIManager>(
        StarOverlayUIManager::View{AddLargeMarks(board.area), player.marks, opponent.marks});
    view.opponentSide = AddOpponentSide(board.area, player, opponent, *view.goStarOverlay);
    view.goGameConnectingUI = AddWaitingNotice(board.area, "Connecting…");
    view.nextPuzzleIndicator = AddPuzzleBanner(board.area);
    AddVerdict(board.area, view);
    AddShowdown(root);
    // Reads view.header, so AddHeader must have run. Hiding the footer also hides everything
    // placed in it.
    view.arrGoHideAtTorvikMatchOver = {view.header->GetNode(), footer};
    view.matchOver = AddMatchOverScreen(root);
    view.goLoadingScreen = AddCurtain(root, look);

    root.Add<TKUISetter>(TKUISetter::View{urging, warning});
    root.Add<BattleGameManager>();
    // The view is moved from here on; later steps have to use match instead.
    TorvikMatchManager& match = root.Add<TorvikMatchManager>(std::move(view));
    AddBoosterBar(root, match, {.top = look.boosterTop, .bottom = look.boosterBottom});
    AddBattleGuides(root, board.area, match);
}

}  // namespace torvik::scenes
