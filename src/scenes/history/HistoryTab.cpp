/*
 * Builds the list of past battles with its totals, and connects both to BattleHistoryView.
 * BuildHistoryTab creates the fixed parts once and passes AddRow along as the template from which
 * the view makes its rows. Each row has its own SingleHistoryView, which receives the clicks.
 */
#include "scenes/history/HistoryTab.h"

#include "companions/history/BattleHistoryView.h"
#include "scenes/kit/Lists.h"
#include "scenes/results/SolutionsPanel.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

using namespace History::View;

// Height and gap add up to the pitch given to the view, 168 + 18 = 186. A row is placed at the top
// of the list at exactly this height, so changing the height here keeps both in step.
constexpr float kRowHeight = 168;
constexpr float kRowGap = 18;

PlayerProfileView& AddFace(Node& row) {
    const AvatarParts avatar = AddAvatar(row, 112);
    return avatar.node.Add<PlayerProfileView>(PlayerProfileView::View{.profileImage = avatar.face});
}

SingleHistoryView& AddRow(Node& list) {
    // A copy, so that the radius of 36 applies to these rows and not to the shared card.
    Box face = surface::kCard;
    face.radius = 36;
    const ButtonParts row = AddBareButton(list, "battle", face);
    row.node.SetHeight(kRowHeight).Place(anchor::kTop).FillWidth().Add<OndrixUIButton>();
    row.body.Pad({24, 0, 28, face.lip});

    // The view is filled in while the row is built, because the order of the calls is the order
    // from left to right: a face, "vs", the opponent's face and name, the mark, then the count.
    SingleHistoryView::View view{.playerProfile = AddFace(row.body)};
    AddLabel(row.body, "vs", font::kOnCard.Sized(36).Colored(palette::kSlate)).GetNode().SetWidth(48);
    view.oppProfile = AddFace(row.body);
    view.opponentNameText = AddGameText(row.body, "", font::kOnCard.Aligned(Align::Start));
    view.opponentNameText->GetNode().Grow();

    Image& mark = AddIcon(row.body, {}, 84);
    view.battleWinLossIndicatorImage = mark.GetNode().Add<WinIndicator>(
        mark, WinIndicator::Sprites{icon::kTrophy, Emoji{"💔"}, Emoji{"🤝"}, Emoji{"🏳️"}});

    Node& last = row.body.AddChild().SetWidth(190);
    view.battleWinCountText = AddGameText(last, "", font::kOnCard.Sized(58));
    // Only a panel that looks like a button. The click is subscribed on the whole row below.
    view.showSolutionButton =
        AddPanel(last, surface::Raised(Tone::Blue, 28)).SetSize(190, 96).Pad({.bottom = 12});
    AddLabel(view.showSolutionButton, "Review", font::kSmall.Sized(40));

    auto& history = row.node.Add<SingleHistoryView>(std::move(view));
    row.button.onClick.Subscribe(&history, &SingleHistoryView::OnClick);
    return history;
}

GameText& AddTotal(Node& row, std::string caption) {
    Node& total = row.AddChild().Grow().Column();
    GameText& number = AddGameText(total, "0", font::kNumber.Sized(68));
    AddLabel(total, std::move(caption), font::kOnGlass);
    return number;
}

}  // namespace

void BuildHistoryTab(Node& panel) {
    Node& page = AddTabPage(panel);
    AddScreenTitle(page, "History");
    Node& totals = AddPanel(page).Row().Pad(22);

    BattleHistoryView::View view{.singleHistoryTemplate = AddRow, .rowPitch = kRowHeight + kRowGap};
    view.totalGamesText = AddTotal(totals, "Games");
    view.totalWinsText = AddTotal(totals, "Wins");
    view.winPercentageText = AddTotal(totals, "Win %");
    view.matchCountText = AddGameText(page, "", font::kSmall.Sized(40));

    const ScrollParts list = AddScroll(page);
    AddScrollArrow(list.scroll);
    view.scrollRect = list.scroll;
    view.emptyNotice = AddEmptyNotice(list.node, icon::kScroll,
                                      "Your battles will be listed here, each with its solutions.");
    // The loading sheet and the solutions are added to the panel and not to the page, so they take
    // no room in its column.
    view.loadingPanel = AddSheet(panel, "loading");
    view.solutionsManager = AddSolutionsPanel(panel);
    panel.Add<BattleHistoryView>(std::move(view));
}

}  // namespace torvik::scenes
