/*
 * Configure keeps the record and fills in the texts, while Show and Close add the node's
 * visibility to the open state and listeners kept by the base.
 */
#include "ui/popups/MessagePopupOneButton.h"

namespace torvik {

void MessagePopupOneButton::OnCreated() {
    view_.okButton->AddListener(this, &MessagePopupOneButton::OnOkButtonClick);
}

void MessagePopupOneButton::Configure(const std::any& config) {
    // Throws std::bad_any_cast on a record of another type, before a text has changed.
    model_ = std::any_cast<PopupModels::MessagePopupOneButtonModel>(config);
    view_.header->SetText(model_.header);
    view_.msg->SetText(model_.msg);
    view_.okButton->SetText(model_.okButtonText);
}

void MessagePopupOneButton::Show(Action onCloseListener) {
    Popup::Show(std::move(onCloseListener));
    GetNode().SetActive(true);
}

void MessagePopupOneButton::Close() {
    Popup::Close();
    GetNode().SetActive(false);
}

void MessagePopupOneButton::OnOkButtonClick() {
    // A close listener may configure the next message.
    const Action action = model_.okButtonClick;
    // Comes before the action, so that a popup the action opens is not closed again by this call.
    Close();
    action();
}

}  // namespace torvik
