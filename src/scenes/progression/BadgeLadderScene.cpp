/*
 * Builds the badge ladder screen and the popup that announces a promotion, which share the large
 * gold badge with its sunburst and caption. The screen gets a BadgeSystem on a node of its own,
 * then a page with three badges, a progress bar and the ELO line. BadgeScrollerView and EloBar
 * receive references to these widgets and are left to fill in their texts.
 */
#include "scenes/progression/BadgeLadderScene.h"

#include "core/sound/Sounds.h"
#include "lobby/progression/badges/BadgePromotionPopup.h"
#include "lobby/progression/badges/BadgeScrollerView.h"
#include "lobby/progression/badges/BadgeSystem.h"
#include "lobby/progression/widgets/EloBar.h"
#include "match/journey/JourneyProgress.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/progression/ProgressViews.h"

namespace torvik::scenes {
namespace {

// The sunburst goes in before the tile, so that the rays lie behind it. At 420 in a stage of 300
// they reach 60 beyond it both above and below, without making the column any taller.
Badge& AddLevelBadge(Node& parent, const TextStyle& caption) {
    Node& column = parent.AddChild().Column(24);
    Node& stage = column.AddChild().SetHeight(300);
    AddSunburst(stage, 420).Place(anchor::kCenter);
    GameText& number = AddBadgeTile(stage, 260, Tone::Gold);
    return column.Add<Badge>(Badge::View{number, AddGameText(column, "", caption)});
}

}  // namespace

void BuildBadgeLadderScene(Node& root) {
    root.AddChild("BadgeSystem").Add<BadgeSystem>();
    AddArenaBackdrop(root);
    Node& page = AddPage(root, {90, metrics::kHudHeight + 80, 90, 120}).Column(70);
    AddRibbon(page, "Your Badge", Tone::Blue);
    AddSpacer(page);

    Node& badges = page.AddChild().SetHeight(400);
    // The three badges share a node that has no row layout, which is why the outer two are placed
    // by hand below. The bar is created last and on the page, so it follows the badges.
    BadgeScrollerView::View view{.lBadge = AddArenaBadge(badges, 170),
                                 .mBadge = AddLevelBadge(badges, font::kHeading),
                                 .rBadge = AddArenaBadge(badges, 170, Tone::Grey),
                                 .progressbar = AddBadgeProgressbar(page)};
    // Has to happen before the View is moved into the component, because `view` must not be read
    // after that.
    view.lBadge->GetNode().Place(anchor::kLeft, {0, 50});
    view.rBadge->GetNode().Place(anchor::kRight, {0, 50});
    page.Add<BadgeScrollerView>(std::move(view));
    page.Add<EloBar>(AddLabel(page, "", font::kNumber).GetNode().Add<TextTMP>("ELO "));

    AddSpacer(page);
    AddButton(page, "home", "Home").button.onClick.Subscribe(&root, [] {
        OndrixUtils::PlayDefaultButtonClickSound();
        OndrixUtils::GoToLobby();
    });
}

// The caller supplies the node, which gets both the dialog and the popup component. The reward's
// text starts empty, and its whole line is passed along with it, so the coin can be hidden
// together with the amount.
Popup& BuildBadgePromotionPopup(Node& node) {
    const DialogParts dialog = AddDialog(node, "PROMOTED!", Tone::Gold);
    Badge& badge = AddLevelBadge(dialog.content, font::kOnCard);
    const AmountParts reward = AddAmount(dialog.content, icon::kCoin, "", font::kNumber.Sized(72));
    return node.Add<BadgePromotionPopup>(
        BadgePromotionPopup::View{.badge = badge,
                                  .rewardLine = reward.node,
                                  .rewardText = reward.text,
                                  .claimButton = AddButton(dialog.content, "claim", "Claim").button});
}

}  // namespace torvik::scenes
