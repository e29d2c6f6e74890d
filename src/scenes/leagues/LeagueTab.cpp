/*
 * Builds the league tab: two board buttons, a weekly panel and a world panel, a scrolling list,
 * the player's own row and an information sheet. The builders hang nodes under the page and note
 * in one View the parts that the board manager needs, so everything that writes to the View has to
 * run before it is moved into the manager. Buttons that call the manager are subscribed after
 * that, because each subscription names it. The weekly side is the one on show at the start.
 */
#include "scenes/leagues/LeagueTab.h"

#include "lobby/menu/MainMenuTabManager.h"
#include "online/leagues/LeaderBoardManager.h"
#include "online/profile/screen/ProfileWidgets.h"
#include "scenes/kit/Lists.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

using LeaderBoard::SingleLeaderBoardView;
using namespace Leaderboard;
using View = LeaderBoardManager::View;

// Of the leagues, from Bronze up, and of the first four places.
constexpr std::array kLeagueColors{Color::Hex(0xF0A065), Color::Hex(0xDCE4F2), palette::kGold,
                                   Color::Hex(0x9CF0DC), Color::Hex(0x8FCBFF)};
constexpr std::array kPlaceColors{palette::kGold, Color::Hex(0xC9D3E6), Color::Hex(0xF0A065),
                                  Color::Hex(0x8793B5)};

// The place counts from zero, and at() throws for a place past the last colour. The node is taller
// than wide by the depth of the lip, which leaves the face itself round: a size of 80 gives a node
// of 80 by 85.
Node& AddPlaceDisc(Node& parent, std::size_t place, float size) {
    const Color color = kPlaceColors.at(place);
    const Box disc{
        .top = color, .radius = Box::kRound, .lip = 5, .lipColor = Lerp(color, palette::kInk, 0.4F)};
    return AddPanel(parent, disc).SetSize(size, size + 5);
}

// Builds the rows of the list, as the template in the View, and also the player's own row. Texts
// start empty, and the parts that change are handed over in the row's view.
SingleLeaderBoardView& AddRow(Node& list) {
    Box face = surface::kCard;
    face.radius = 32;
    face.lip = 8;
    // The bottom padding equals the lip, so the contents are centred on the face of the card and
    // not on face and lip together.
    Node& row = AddPanel(list, face, "row").SetHeight(132).Row(16).Pad({18, 0, 28, face.lip});
    SingleLeaderBoardView::View view{.selfImage = row.Get<Image>(), .selfColor = Color::Hex(0xFFF0A8)};

    Node& rank = row.AddChild().SetSize(104, 90);
    // Only the first three places have a disc. The fourth entry is an empty node, so that index 3
    // also refers to a real node and the number stands there without a disc.
    for (std::size_t place = 0; place < 3; ++place) view.rankObjects[place] = AddPlaceDisc(rank, place, 80);
    view.rankObjects[3] = rank.AddChild();
    view.playerRankText = AddGameText(rank, "", font::kOnCard);

    const AvatarParts avatar = AddAvatar(row, 96);
    Node& lines = row.AddChild().Grow().Column().Pad({.left = 4});
    GameText& name = AddGameText(lines, "", font::kOnCard.Aligned(Align::Start));
    name.GetNode().SetHeight(54);
    view.arenaNameText =
        AddLabel(lines, "", font::kOnCard.Sized(30).Colored(palette::kSlate).Aligned(Align::Start))
            .GetNode()
            .Add<TextTMP>("Arena ");
    // The third part is the text that the lobby's profile card uses for its number. A row has
    // none, as its score has a text of its own further on.
    view.profile =
        row.Add<PlayerProfileView>(PlayerProfileView::View{avatar.face, name, nullptr, AddIcon(row, {}, 64)});

    Node& score = AddPanel(row, surface::kWell).SetSize(230, 80).Row(10).Pad(Insets::Axes(16, 0));
    view.counterObject = {AddIcon(score, icon::kTrophy, 52).GetNode(),
                          AddIcon(score, icon::kMedal, 52).GetNode()};
    view.playerScoreText = AddGameText(score, "", font::kOnCard);
    view.playerScoreText->GetNode().Grow();
    return row.Add<SingleLeaderBoardView>(std::move(view));
}

// Answers with the shield hidden. The piece hangs under the shield, so switching the shield on or
// off takes the piece along.
Node& AddLeagueBadge(Node& slot, std::size_t league) {
    Image& shield = AddIcon(slot, Drawing{"league-shield"}, 160);
    shield.SetColor(kLeagueColors.at(league));
    // The same index picks the colour and the letter, so league 0 is a bronze pawn and league 4 a
    // queen. Another league needs an entry in both. The colour is looked up first, and its at()
    // stops a bad index before the letters are read.
    AddIcon(shield.GetNode(), icon::ChessPiece("PNBRQ"[league]), 100).GetNode().SetOffset({0, 8});
    return shield.GetNode().SetActive(false);
}

// Returns the button that asks for the information.
Button& AddWeeklyPanel(Node& page, View& view) {
    Node& panel = AddPanel(page).Column(12).Pad({28, 18, 28, 24});
    Node& heading = panel.AddChild().Row(22);
    Node& badges = heading.AddChild().SetSize(160, 160);
    // All the badges share one square and start hidden, and their order in the View is the order
    // of the leagues.
    for (std::size_t league = 0; league < kLeagueColors.size(); ++league)
        view.tournamentBadges.emplace_back(AddLeagueBadge(badges, league));
    Node& lines = heading.AddChild().Grow().Column();
    view.tournamentText = AddGameText(lines, "", font::kTitle.Sized(66).Aligned(Align::Start));
    view.expiryText = AddGameText(lines, "Win trophies to take part", font::kOnGlass.Aligned(Align::Start));
    const ButtonParts info = AddBareButton(heading, "info", surface::Raised(Tone::Blue, 30));
    AddLabel(info.body, "?", font::kHeading);
    info.node.SetSize(100, 104).Add<OndrixUIButton>();

    Node& prizes = panel.AddChild().Row(12);
    // One pill for each place colour, in order, so index 0 of the prize texts belongs to the disc
    // that reads "1".
    for (std::size_t place = 0; place < kPlaceColors.size(); ++place) {
        Node& prize = AddPanel(prizes, surface::kPill).Grow().SetHeight(72).Row(6).Pad({8, 0, 14, 0});
        AddLabel(AddPlaceDisc(prize, place, 52), std::to_string(place + 1), font::kOnCard.Sized(32));
        const AmountParts coins = AddAmount(prize, icon::kCoin, "", font::kNumber.Sized(34));
        coins.node.Grow();
        view.prizeTexts.emplace_back(coins.text);
    }
    view.weeklyPanel = panel;
    return info.button;
}

// Starts hidden, to match the weekly tab being selected first.
Node& AddWorldPanel(Node& page) {
    Node& panel = AddPanel(page).Row(22).Pad(Insets::Axes(28, 18)).SetActive(false);
    AddIcon(panel, Emoji{"🌍"}, 150);
    Node& lines = panel.AddChild().Grow().Column();
    AddLabel(lines, "Hall of Fame", font::kTitle.Sized(66).Aligned(Align::Start));
    AddLabel(lines, "Everyone, by trophies", font::kOnGlass.Aligned(Align::Start));
    return panel;
}

// Returns its OK button.
Button& AddInfo(Node& panel, View& view) {
    Node& sheet = AddSheet(panel, "leagueInfo");
    const DialogParts dialog = AddDialog(sheet, "Weekly Leagues");
    // Filled in the order in which the rules are added, which is the order the animation receives.
    // It is moved away below, so a further rule has to be added before that.
    std::vector<Ref<Node>> pictures;
    const auto addRule = [&](Sprite picture, std::string text) {
        Node& row = dialog.content.AddChild().Row(32);
        pictures.emplace_back(AddIcon(row, std::move(picture), 110).GetNode());
        AddLabel(row, std::move(text), font::kMessage.Sized(42).Aligned(Align::Start)).GetNode().Grow();
    };
    addRule(icon::kTrophy, "Every trophy you win this week counts towards your place.");
    addRule(icon::kCoin, "The first four win coins and move up a league.");
    addRule(Emoji{"📉"}, "The last fifth move down.");
    sheet.Add<LeaderBoardInfoAnimation>(std::move(pictures), 0.05F);
    view.info = sheet;
    return Clicking(AddButton(dialog.content, "ok", "Got It"));
}

// Refers to components that live on the tab's nodes, so it can be passed around and dropped once
// the building is done.
struct BoardTab {
    MainMenuTabManager& tab;
    Button& button;
};

// Two equal spacers keep the button in the middle of the slot's height. The label is left empty,
// because the caption goes to the tab component.
BoardTab AddBoardTab(Node& row, std::string name, std::string caption) {
    Node& slot = row.AddChild().Column().AlignAlong(Align::Center);
    AddSpacer(slot, 0.5F);
    const ButtonParts button = AddBareButton(slot, std::move(name), surface::kPill);
    AddSpacer(slot, 0.5F);
    // The tab sets small type sizes of its own.
    Label& label = AddLabel(button.body, "", font::kBody);
    label.GetNode().SetScale(1.3F);
    return {slot.Add<MainMenuTabManager>(MainMenuTabManager::View{std::move(caption), label, button.button,
                                                                  surface::Flat(Tone::Blue, Box::kRound),
                                                                  surface::kPill}),
            button.button};
}

// SwitchLeaderBoards takes no argument, so it may run only when the choice really changes, and the
// handler finds that out from the other tab. With the week selected, a tap on World switches and
// deselects the week; a second tap on World finds the week deselected and leaves the board alone.
void BindBoardTabs(LeaderBoardManager& boards, const BoardTab& weekly, const BoardTab& world) {
    const auto bind = [&boards](const BoardTab& chosen, MainMenuTabManager& other) {
        // Both captures refer to components on nodes, so they stay valid after this function
        // returns. Capturing the chosen pair would not, since it belongs to the caller's stack.
        chosen.button.onClickInScene.Subscribe(&boards, [&boards, &other] {
            if (other.boolIsTabSelected()) boards.SwitchLeaderBoards();
            other.SetSelected(false);
        });
    };
    bind(weekly, world.tab);
    bind(world, weekly.tab);
    // The handlers rely on one tab being selected and the other not, so both are set here.
    weekly.tab.SetSelected(true);
    world.tab.SetSelected(false);
}

}  // namespace

void BuildLeagueTab(Node& panel) {
    Node& page = AddTabPage(panel).Column(18);
    Node& tabs = page.AddChild().SetHeight(116).Row(16).AlignAcross(Align::Stretch);
    const BoardTab weekly = AddBoardTab(tabs, "weekly", "This Week");
    const BoardTab world = AddBoardTab(tabs, "world", "World");

    View view{.singleLeaderBoardTemplate = AddRow};
    Button& askForInfo = AddWeeklyPanel(page, view);
    view.worldPanel = AddWorldPanel(page);
    const ScrollParts list = AddScroll(page, 14);
    AddScrollArrow(list.scroll);
    view.scrollRect = list.scroll;
    view.emptyNotice =
        AddEmptyNotice(list.node, icon::kMedal, "Nobody is on this board yet.\nWin a battle to lead it!")
            .SetActive(false);

    // Added after the scroll and outside it, so the player's own row stays below the list while
    // the others scroll.
    view.SelfPositionView = AddRow(page.AddChild().Column().Pad({.bottom = 44}));
    Node& ownRow = view.SelfPositionView->GetNode().SetName("profile").SetActive(false);
    ownRow.Add<SelfProfileTrigger>(ownRow.Add<Button>());
    // The sheet hangs on the panel and not on the page, which keeps it out of the page's column.
    // It also writes to the View, so it has to come before the move below.
    Button& closeInfo = AddInfo(panel, view);

    auto& boards = panel.Add<LeaderBoardManager>(std::move(view));
    // The question mark and the OK button call the same method, one from the page and one from the
    // sheet.
    askForInfo.onClick.Subscribe(&boards, &LeaderBoardManager::OnInfoButtonClicked);
    closeInfo.onClick.Subscribe(&boards, &LeaderBoardManager::OnInfoButtonClicked);
    BindBoardTabs(boards, weekly, world);
}

}  // namespace torvik::scenes
