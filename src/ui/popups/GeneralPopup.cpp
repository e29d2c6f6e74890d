#include "ui/popups/GeneralPopup.h"

#include "core/sound/Sounds.h"
#include "core/util/GeneralExtensions.h"

namespace torvik {

void GeneralPopup::Configure(const std::any& config) {
    const auto* model = std::any_cast<PopupModels::GeneralPopup>(&config);
    if (!model) return;

    view_.header->SetText(model->header);
    view_.headerContainer->SetActive(GeneralExtensions::ContainsData(model->header));
    view_.msg->SetText(model->msg);
    buttonConfigs_ = model->buttonConfigs;
    SetupButtons();
}

void GeneralPopup::Show(Action onCloseListener) {
    Popup::Show(std::move(onCloseListener));
    // A close between the request and the showing has taken the buttons away.
    if (buttonPool_.empty()) SetupButtons();
    GetNode().SetActive(true);
}

void GeneralPopup::Close() {
    Popup::Close();
    OndrixUtils::PlayPopupCloseSound();
    ClearButtons();
    GetNode().SetActive(false);
}

// Only its buttons can close it, so it must not stay once their owner has gone.
bool GeneralPopup::OutlivesScene() const {
    const auto works = [](const auto& button) { return static_cast<bool>(button.second); };
    return !buttonConfigs_.empty() && std::ranges::all_of(buttonConfigs_, works);
}

void GeneralPopup::SetupButtons() {
    ClearButtons();
    for (const auto& [label, action] : buttonConfigs_) {
        const Ref<SimpleButton> button = view_.makeButton(buttonPool_.size());
        button->SetText(label);
        button->SetListener(action);
        buttonPool_.push_back(button);
    }
}

void GeneralPopup::ClearButtons() {
    for (const auto& button : std::exchange(buttonPool_, {})) button->GetNode().Destroy();
}

}  // namespace torvik
