// The records that configure the popups, one for each kind:
//
//     EventsModel::ShowPopup.Raise(PopupType::NO_NETWORK,
//                                  PopupModels::OfflinePopupModel{{this, &Lobby::Retry}, "Try Again"});
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/wallet/BaseCombinedEconomyModel.h"
#include "engine/base/Callback.h"
#include "ui/popups/PopupType.h"

namespace torvik::PopupModels {

// Declaring constructors means it is no aggregate: a caller gives either no arguments or all four,
// and cannot name fields in braces. A default-made record has empty texts.
struct RewardPopup {
    RewardPopup() = default;
    // In the initialisers, reward and onClaim in parentheses mean the parameters, which hide the
    // fields of the same name. Code added to the body would see those parameters already moved
    // from.
    RewardPopup(BaseCombinedEconomyModel reward, std::string hdr, std::string msg, Action onClaim)
        : reward(std::move(reward)),
          header(std::move(hdr)),
          message(std::move(msg)),
          onClaim(std::move(onClaim)) {}

    BaseCombinedEconomyModel reward;
    std::string header;
    std::string message;
    Action onClaim;
};

// Has the same four fields as RewardPopup but is a separate type with no conversion to or from it,
// so a popup that expects one record cannot be given the other by mistake.
struct AutoClaimRewardPopup {
    AutoClaimRewardPopup() = default;
    AutoClaimRewardPopup(BaseCombinedEconomyModel reward, std::string hdr, std::string msg, Action onClaim)
        : reward(std::move(reward)),
          header(std::move(hdr)),
          message(std::move(msg)),
          onClaim(std::move(onClaim)) {}

    BaseCombinedEconomyModel reward;
    std::string header;
    std::string message;
    Action onClaim;
};

// A plain aggregate, filled by position: screen, onComplete, onClosed. Reordering the fields
// changes what existing braces mean.
struct OOCPopup {
    std::string screen;
    Callback<bool> onComplete;
    Action onClosed;
};

struct GeneralPopup {
    // A label and what the button does. A press does not close the popup: the action raises CLOSE_POPUP.
    using ButtonConfig = std::pair<std::string, Action>;

    // The message comes first and the header last, because the header may be left out; the fields
    // stand in the other order. The list of buttons is not checked, so an empty one is accepted.
    GeneralPopup(std::string message, std::vector<ButtonConfig> buttons, std::string hdr = {})
        : header(std::move(hdr)), msg(std::move(message)), buttonConfigs(std::move(buttons)) {}

    std::string header;
    std::string msg;
    std::vector<ButtonConfig> buttonConfigs;
};

// Here the header comes before the message, unlike in the constructor of GeneralPopup. Both are
// strings, so swapping them still compiles.
struct MessagePopupOneButtonModel {
    std::string header;
    std::string msg;
    // Runs after the popup has closed.
    Action okButtonClick;
    std::string okButtonText;
};

struct MarketingWinModel {
    Callback<const std::string&> okButtonClick;
};

struct RematchRequestModel {
    Action acceptButtonClick;
    Action rejectButtonClick;
    Action closeButtonClick;
    float remainTime = 0;
};

// The time comes first here and last in RematchRequestModel, which matters when braces are filled
// by position. It is a plain number that does not count down by itself.
struct RematchRequestSentAndWaitModel {
    float remainTime = 0;
    Action onTimeEndAction;
};

struct OOResourceModel {
    BaseCombinedEconomyModel requiredResource;
    Action onClosed;
};

struct OfflinePopupModel {
    Action onRetryClick;
    std::string retryText;
};

}  // namespace torvik::PopupModels
