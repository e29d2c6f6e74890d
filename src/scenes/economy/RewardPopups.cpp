/*
 * Builds the two reward popups from the same content: a gift on a sunburst, a message and a row of
 * four amount tiles. AddRewardContent puts these into a dialog and returns the references that the
 * popup classes fill in later.
 */
#include "scenes/economy/RewardPopups.h"

#include "economy/rewards/RewardPopups.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"

namespace torvik::scenes {
namespace {

RewardPopupBase::Content AddRewardContent(const DialogParts& dialog, std::string message) {
    Node& prize = dialog.content.AddChild().SetHeight(250);
    AddSunburst(prize, 340).Place(anchor::kCenter);
    AddIcon(prize, icon::kGift, 200);
    AddSparkleBurst(prize);

    GameText& messageText = AddGameText(dialog.content, std::move(message), font::kMessage);
    Node& tiles = dialog.content.AddChild().Row(14);
    // A braced list is evaluated from left to right, so the tiles stand in the row in the order
    // written.
    return {dialog.title,
            messageText,
            {AddRewardTile(tiles, icon::kCoin), AddRewardTile(tiles, icon::kHint),
             AddRewardTile(tiles, icon::kRetry), AddRewardTile(tiles, icon::kExtraTime)}};
}

}  // namespace

RewardPanelView& AddRewardTile(Node& parent, Sprite picture) {
    Node& tile = AddPanel(parent, surface::kWell).SetWidth(186).Column(6).Pad({8, 22, 8, 16});
    AddIcon(tile, std::move(picture), 104);
    GameText& amount = AddGameText(tile, "", font::kNumber.Sized(48));
    amount.GetNode().SetSize(170, 66);
    return tile.Add<RewardPanelView>(amount, "+");
}

Popup& BuildClaimRewardPopup(Node& node) {
    const DialogParts dialog = AddDialog(node, "", Tone::Gold);
    // A statement of its own, because the order in which function arguments are evaluated is not
    // fixed: inside the call below, the button could end up above the content.
    RewardPopupBase::Content content = AddRewardContent(dialog, "");
    return node.Add<ClaimRewardPopup>(std::move(content), AddButton(dialog.content, "claim", "Claim").button);
}

Popup& BuildAutoClaimPopup(Node& node) {
    return node.Add<AutoClaimPopup>(
        AddRewardContent(AddDialog(node, "WELL DONE!", Tone::Gold), "Here is your reward"));
}

}  // namespace torvik::scenes
