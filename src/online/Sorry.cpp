/*
 * Turns a header and a text into a one-button popup and raises it as an event; ShowSorry only
 * fixes the header.
 */
#include "online/Sorry.h"

#include "core/EventsModel.h"
#include "core/popups/PopupModels.h"

namespace torvik {

void ShowMessage(std::string header, std::string message) {
    EventsModel::ShowPopup.Raise(
        PopupType::MESSAGE_ONE_BUTTON,
        PopupModels::MessagePopupOneButtonModel{std::move(header), std::move(message), {}, "OK"});
}

void ShowSorry(std::string message) {
    ShowMessage("Sorry", std::move(message));
}

}  // namespace torvik
