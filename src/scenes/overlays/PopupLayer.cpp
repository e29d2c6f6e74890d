#include "scenes/economy/RewardPopups.h"
#include "scenes/kit/Kit.h"
#include "scenes/online/OnlinePopups.h"
#include "scenes/overlays/GenericPopups.h"
#include "scenes/overlays/Overlays.h"
#include "scenes/progression/BadgeLadderScene.h"
#include "scenes/store/StorePopups.h"
#include "ui/popups/PopupHandler.h"

namespace torvik::scenes {
namespace {

struct PopupEntry {
    PopupType type;
    const char* id;
    // A popup replaces an open one of lower priority, and is dropped otherwise.
    int priority;
    // Is given a hidden node that fills the screen, above the shade, and adds the popup to that node.
    Popup& (*build)(Node& node);
};

constexpr PopupEntry kPopups[] = {
    // Offers give way to everything.
    {PopupType::OutOfCoins, "oocEntryFee", 10, BuildEntryFeeAdPopup},
    {PopupType::OOC_HINT, "oocHint", 10, BuildHintAdPopup},
    {PopupType::OOC_RETRY, "oocRetry", 10, BuildRetryAdPopup},
    {PopupType::MARKETING_WIN, "marketingWin", 30, BuildMarketWinPopup},

    // Other players.
    {PopupType::FRIENDLY_POPUP, "friendly", 20, BuildFriendlyPopup},
    {PopupType::SERVER_NEEDED, "serverNeeded", 20, BuildServerNeededPopup},
    {PopupType::REMATCH_SENT_AND_WAIT, "rematchSent", 30, BuildRematchWaitPopup},
    {PopupType::REMATCH_REQUEST, "rematchRequest", 40, BuildRematchRequestPopup},

    // Messages say what went wrong with any of those.
    {PopupType::GENERAL, "general", 50, BuildGeneralPopup},
    // These two stay through a cancelled ad of their own: closing one may start a battle.
    {PopupType::OO_COINS, "outOfCoins", 55, BuildOutOfCoinsPopup},
    {PopupType::OO_BOOSTERS, "outOfBoosters", 55, BuildOutOfBoostersPopup},
    {PopupType::MESSAGE_ONE_BUTTON, "message", 60, BuildMessagePopup},

    // A reward must not be dropped: whoever offers it waits for the claim.
    {PopupType::RewardFeedback, "reward", 70, BuildClaimRewardPopup},
    {PopupType::AUTO_CLAIM_REWARD, "autoClaimReward", 70, BuildAutoClaimPopup},
    {PopupType::BADGE_PROMOTION, "badgePromotion", 70, BuildBadgePromotionPopup},

    // Nothing works without the network, or without its configuration.
    {PopupType::NO_NETWORK, "noNetwork", 100, BuildOfflinePopup},
    // Above the offline popup, which ended the battle: it says what became of that. The offline popup comes
    // back when it is answered.
    {PopupType::BATTLE_UNFINISHED, "battleUnfinished", 105, BuildBattleUnfinishedPopup},
    {PopupType::CANNOT_START, "cannotStart", 90, BuildCannotStartPopup},
    // Above the offline popup, since it says why the game cannot get through.
    {PopupType::SERVER_CHANGED, "serverChanged", 110, BuildServerChangedPopup},
};

}  // namespace

Node& AddPopupLayer(Node& parent) {
    Node& popups = parent.AddChild("Popups").Fill().SetSortingOrder(layer::kPopup);
    PopupHandler::View view{.touchBlocker = AddShade(popups).SetActive(false)};
    for (const PopupEntry& entry : kPopups) {
        Popup& popup = entry.build(popups.AddChild(entry.id).Fill().SetActive(false));
        popup.SetIdentity(entry.id, entry.priority);
        view.popups.emplace(entry.type, popup);
    }
    popups.Add<PopupHandler>(std::move(view));
    return popups;
}

}  // namespace torvik::scenes
