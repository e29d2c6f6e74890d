// The records that configure the popups, one for each kind; those that carry a reward are in
// economy/rewards/RewardPopupModels.h.
//
//     EventsModel::ShowPopup.Raise(PopupType::NO_NETWORK,
//                                  PopupModels::OfflinePopupModel{{this, &Lobby::Retry}, "Try Again"});
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/popups/PopupType.h"
#include "engine/base/Callback.h"

namespace torvik::PopupModels {

struct OOCPopup {
    std::string screen;
    Callback<bool> onComplete;
    Action onClosed;
};

struct GeneralPopup {
    // A label and what the button does. A press does not close the popup: the action raises CLOSE_POPUP.
    using ButtonConfig = std::pair<std::string, Action>;

    GeneralPopup(std::string message, std::vector<ButtonConfig> buttons, std::string hdr = {})
        : header(std::move(hdr)), msg(std::move(message)), buttonConfigs(std::move(buttons)) {}

    std::string header;
    std::string msg;
    std::vector<ButtonConfig> buttonConfigs;
};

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

struct RematchRequestSentAndWaitModel {
    float remainTime = 0;
    Action onTimeEndAction;
};

struct OfflinePopupModel {
    Action onRetryClick;
    std::string retryText;
    // Empty for the popup's own words about the connection.
    std::string header;
    std::string message;
};

}  // namespace torvik::PopupModels
