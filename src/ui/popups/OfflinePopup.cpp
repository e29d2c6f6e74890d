#include "ui/popups/OfflinePopup.h"

#include "core/OfflineReason.h"

namespace torvik {

void OfflinePopup::OnCreated() {
    ownHeader_ = view_.header->GetText();
    ownMessage_ = view_.msg->GetText();
    view_.retryButton->AddListener(this, &OfflinePopup::OnRetryButtonClick);
}

void OfflinePopup::Configure(const std::any& config) {
    model_ = std::any_cast<PopupModels::OfflinePopupModel>(config);
    view_.retryButton->SetText(model_.retryText);
}

// Asked as it shows: it may have waited behind another popup while the reason changed, as when a server went
// away and came back with another certificate.
void OfflinePopup::TellWhy() {
    const OfflineReason why = model_.header.empty() && model_.message.empty()
                                  ? WhyOffline()
                                  : OfflineReason{model_.header, model_.message};
    view_.header->SetText(why.header.empty() ? ownHeader_ : why.header);
    view_.msg->SetText(why.message.empty() ? ownMessage_ : why.message);
}

void OfflinePopup::Show(Action onCloseListener) {
    TellWhy();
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
