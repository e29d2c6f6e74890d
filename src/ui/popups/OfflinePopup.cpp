#include "ui/popups/OfflinePopup.h"

namespace torvik {

void OfflinePopup::OnCreated() {
    ownHeader_ = view_.header->GetText();
    ownMessage_ = view_.msg->GetText();
    view_.retryButton->AddListener(this, &OfflinePopup::OnRetryButtonClick);
}

void OfflinePopup::Configure(const std::any& config) {
    model_ = std::any_cast<PopupModels::OfflinePopupModel>(config);
    view_.retryButton->SetText(model_.retryText);
    view_.header->SetText(model_.header.empty() ? ownHeader_ : model_.header);
    view_.msg->SetText(model_.message.empty() ? ownMessage_ : model_.message);
}

void OfflinePopup::Show(Action onCloseListener) {
    Popup::Show(std::move(onCloseListener));
    GetNode().SetActive(true);
}

void OfflinePopup::Close() {
    Popup::Close();
    GetNode().SetActive(false);
}

void OfflinePopup::OnRetryButtonClick() {
    Close();
    model_.onRetryClick();
}

}  // namespace torvik
