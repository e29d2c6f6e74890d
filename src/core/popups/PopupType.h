// The kinds of popup that can be asked for, each with the record that configures it.
#pragma once

namespace torvik {

enum class PopupType {
    OutOfCoins = 0,              // PopupModels::OOCPopup
    RewardFeedback = 1,          // PopupModels::RewardPopup
    OOC_HINT = 2,                // PopupModels::OOCPopup
    OOC_RETRY = 3,               // PopupModels::OOCPopup
    BADGE_PROMOTION = 4,         // BadgePromotionModel
    GENERAL = 5,                 // PopupModels::GeneralPopup
    AUTO_CLAIM_REWARD = 6,       // PopupModels::AutoClaimRewardPopup
    MESSAGE_ONE_BUTTON = 8,      // PopupModels::MessagePopupOneButtonModel
    OO_BOOSTERS = 9,             // PopupModels::OOResourceModel
    OO_COINS = 10,               // PopupModels::OOResourceModel, or none
    NO_NETWORK = 11,             // PopupModels::OfflinePopupModel
    FRIENDLY_POPUP = 12,         // none
    REMATCH_REQUEST = 13,        // PopupModels::RematchRequestModel
    REMATCH_SENT_AND_WAIT = 14,  // PopupModels::RematchRequestSentAndWaitModel
    MARKETING_WIN = 15,          // PopupModels::MarketingWinModel
    CANNOT_START = 16,           // PopupModels::MessagePopupOneButtonModel
    SERVER_NEEDED = 17,          // PopupModels::MessagePopupOneButtonModel
    SERVER_CHANGED = 18,         // PopupModels::MessagePopupOneButtonModel
    BATTLE_UNFINISHED = 19,      // PopupModels::MessagePopupOneButtonModel
};

}  // namespace torvik
