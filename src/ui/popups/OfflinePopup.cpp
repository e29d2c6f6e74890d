#include "ui/popups/OfflinePopup.h"

namespace torvik {

void OfflinePopup::OnCreated() {
    retryButton_->AddListener(this, &OfflinePopup::OnRetryButtonClick);
}

void OfflinePopup::Configure(const std::any& config) {
    model_ = std::any_cast<PopupModels::OfflinePopupModel>(config);
    retryButton_->SetText(model_.retryText);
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
