/*
 * Shows the player's name, picture and flag, and opens the popups that edit the first two.
 * OnStarted fills the screen once by calling the Show methods directly, then subscribes the same
 * methods to the update events, so first values and later ones take one path. An empty value is
 * ignored by all three. The popups belong to the view from the start and are shown or hidden
 * through their nodes.
 */
#include "online/profile/screen/SelfProfileAccountView.h"

#include "core/Constants.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/analytics/EventData.h"
#include "engine/scene/Scenes.h"
#include "online/client/NakamaClient.h"
#include "online/profile/FlagsManager.h"
#include "online/profile/ProfileSaver.h"
#include "support/Log.h"

namespace torvik::GameNakama {
namespace {

void ReportClick(const std::string& name) {
    AnalyticsEventBuilders::Build_UI_CLICK_Event(name, "player_profile_screen").Send();
}

}  // namespace

void SelfProfileAccountView::OnCreated() {
    // Both edit buttons stay disabled until ShowUsername or ShowDp receives a value that is not
    // empty.
    view_.usernameEditButton->SetInteractable(false);
    view_.dpEditButton->SetInteractable(false);
    view_.usernameEditButton->onClick.Subscribe(this, &SelfProfileAccountView::EditUsername);
    view_.dpEditButton->onClick.Subscribe(this, &SelfProfileAccountView::EditDp);
    view_.closeButton->onClick.Subscribe(this, &Close);
    view_.changeUsernamePopup->GetNode().SetActive(false);
    view_.changeDpPopup->GetNode().SetActive(false);
}

void SelfProfileAccountView::OnStarted() {
    const NakamaClient& client = *DI::di().nakamaClient;
    // The choice is all or nothing: once the client is ready and has metadata, an empty country in
    // it is not replaced by the saved one, and the flag stays as it was.
    const Metadata_Profile profile = client.isReady() && client.selfMetaData()
                                         ? client.selfMetaData()->profile
                                         : Metadata_Profile{ProfileSaver::dp(), ProfileSaver::country()};
    ShowUsername(client.selfUsernameFailsafe());
    ShowDp(profile.dp);
    ShowCountry(profile.country);
    EventsModel::SELF_USERNAME_UPDATED.Subscribe(this, &SelfProfileAccountView::ShowUsername);
    EventsModel::SELF_DP_UPDATED.Subscribe(this, &SelfProfileAccountView::ShowDp);
    EventsModel::SELF_COUNTRY_UPDATED.Subscribe(this, &SelfProfileAccountView::ShowCountry);
    // Raised last, so that listeners find the screen filled and already subscribed to any update
    // they cause.
    EventsModel::SELF_PROFILE_ACTIVATED.Raise();
}

void SelfProfileAccountView::ShowUsername(const std::string& username) const {
    Log::Info("SelfProfileAccountView :: username = " + username);
    if (username.empty()) return;
    view_.usernameText->SetText(username);
    view_.usernameEditButton->SetInteractable(true);
}

void SelfProfileAccountView::ShowDp(const std::string& id) const {
    Log::Info("SelfProfileAccountView :: dp = " + id);
    if (id.empty()) return;
    view_.dp->SetSprite(ChangeDpPopup::GetDpSprite(id));
    // Saved on every update, so that the fallback in OnStarted and MiniPlayerProfile find the
    // latest picture. ShowCountry saves nothing.
    ProfileSaver::SetDp(id);
    view_.dpEditButton->SetInteractable(true);
}

void SelfProfileAccountView::ShowCountry(const std::string& iso) const {
    Log::Info("SelfProfileAccountView :: country = " + iso);
    if (!iso.empty()) view_.flag->SetSprite(FlagsManager::obj().GetSpriteForCountry(iso));
}

void SelfProfileAccountView::EditUsername() {
    ReportClick("name_edit");
    // Set before the popup becomes active, so that the callback is in place by the time the player
    // can finish. Success is reported apart from the click that opened the popup; EditDp reports
    // the click alone.
    view_.changeUsernamePopup->SetCompleteCallback({this, [this] {
                                                        view_.changeUsernamePopup->GetNode().SetActive(false);
                                                        ReportClick("name_edit_successful");
                                                    }});
    view_.changeUsernamePopup->GetNode().SetActive(true);
}

void SelfProfileAccountView::EditDp() {
    ReportClick("profile_edit");
    view_.changeDpPopup->SetCompleteCallback(
        {this, [this] { view_.changeDpPopup->GetNode().SetActive(false); }});
    view_.changeDpPopup->GetNode().SetActive(true);
}

// Being static, it uses nothing of the view, so the event can follow the request to unload.
void SelfProfileAccountView::Close() {
    Scenes::Unload(SceneNameConstants::selfProfile);
    EventsModel::SELF_PROFILE_DEACTIVATED.Raise();
}

}  // namespace torvik::GameNakama
