/*
 * Shows one tile for each avatar and changes the player's avatar on the server. A clicked tile
 * raises an event with its id, the popup marks that choice, and OK sends it. Other views hear of
 * the new avatar only after the server has accepted it.
 */
#include "online/profile/screen/ChangeDpPopup.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/analytics/EventData.h"
#include "online/client/NakamaClient.h"
#include "online/profile/DpOptionManager.h"
#include "online/profile/ProfileSaver.h"

namespace torvik {

void SingleDpOption::OnCreated() {
    SetSelected(false);
    // The id is read at the click, so the button can be wired here before SetData has supplied
    // one.
    view_.button->onClick.Subscribe(this, [this] { EventsModel::SELF_DP_OPTION_SELECTED.Raise(id_); });
}

void SingleDpOption::SetData(std::string id, Sprite face) {
    id_ = std::move(id);
    view_.button->GetNode().SetName("avatar-" + id_);
    view_.image->SetSprite(std::move(face));
}

Sprite GameNakama::ChangeDpPopup::GetDpSprite(std::string_view id) {
    return DI::di().dpOptionManager->config().GetDpSprite(id);
}

namespace GameNakama {

void ChangeDpPopup::OnCreated() {
    EventsModel::SELF_DP_OPTION_SELECTED.Subscribe(this, &ChangeDpPopup::Select);
    view_.updatingLooper->SetActive(false);
    view_.okButton->onClick.Subscribe(this, &ChangeDpPopup::ChangeDp);
    view_.closeButton->onClick.Subscribe(this, &ChangeDpPopup::Close);
    for (const DpOption& option : DI::di().dpOptionManager->config().GetDpOptions()) {
        dpOptions_.emplace_back(view_.dpOptionTemplate(view_.scrollRect->Content()))
            ->SetData(std::string(option.id), GetDpSprite(option.id));
    }
}

void ChangeDpPopup::OnEnabled() {
    // Each opening starts from the saved avatar, which drops a choice that was never confirmed.
    Select(ProfileSaver::dp());
}

void ChangeDpPopup::Select(const std::string& id) {
    // While a request is under way the choice is frozen, so selectedId_ is still the id that was
    // sent when the answer arrives.
    if (isDpChangeRequested_) return;
    selectedId_ = id;
    for (const auto& option : dpOptions_) option->SetSelected(option->id() == id);
    // OK is offered only for an avatar that differs from the saved one.
    view_.okButton->SetInteractable(id != ProfileSaver::dp());
}

Task<> ChangeDpPopup::ChangeDp() {
    view_.okButton->SetInteractable(false);
    view_.updatingLooper->SetActive(isDpChangeRequested_ = true);
    const bool isChanged = co_await DI::di().nakamaClient->RequestDpUpdate(selectedId_);
    view_.updatingLooper->SetActive(isDpChangeRequested_ = false);
    // The flag has to be cleared before this call, or Select would return at once and leave OK
    // disabled after a refusal.
    if (!isChanged) co_return Select(std::string(selectedId_));

    EventsModel::SELF_DP_UPDATED.Raise(selectedId_);
    AnalyticsEventBuilders::Build_UI_CLICK_Event("profile_edit_successful", "player_profile_screen").Send();
    onComplete_();
}

void ChangeDpPopup::Close() const {
    // The popup is hidden, not destroyed, so its scroll position would otherwise last until the
    // next opening.
    view_.scrollRect->SetNormalizedPosition(1);
    GetNode().SetActive(false);
}

}  // namespace GameNakama
}  // namespace torvik
