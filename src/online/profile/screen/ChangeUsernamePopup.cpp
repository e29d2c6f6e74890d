#include "online/profile/screen/ChangeUsernamePopup.h"

#include <fmt/format.h>

#include "backend/protocol/Names.h"
#include "core/DI.h"
#include "online/client/NakamaClient.h"
#include "support/Log.h"

namespace torvik::GameNakama {
namespace {

// As a person counts them. The field itself takes more, for the letters that are made of several.
constexpr int characterLimit = 9;
constexpr std::size_t kCodePointLimit = 64;

NakamaClient& Server() {
    return *DI::di().nakamaClient;
}

// The server has the last word, but need not be asked about a name that it would refuse.
bool MayBeChosen(const std::string& name) {
    const auto read = backend::names::Read(name);
    return read && !backend::names::IsGiven(*read);
}

// The server keeps a name typed in full width or with a ligature in plain letters.
bool IsOwnName(const std::string& name) {
    return backend::names::AreStoredAlike(name, Server().selfUsernameFailsafe());
}

}  // namespace

void ChangeUsernamePopup::OnCreated() {
    view_.okButton->onClick.Subscribe(this, &ChangeUsernamePopup::ChangeName);
    view_.inputField->onSubmit.Subscribe(this, [this] {
        if (view_.okButton->IsInteractable()) Run(ChangeName());
    });
    view_.closeButton->onClick.Subscribe(this, &ChangeUsernamePopup::Close);
    view_.updatingLooper->SetActive(false);
    ShowIndicator({});
}

void ChangeUsernamePopup::OnStarted() {
    view_.inputField->SetText(Server().isReady() ? Server().selfUsername() : "");
    view_.inputField->onValueChanged.Subscribe(this, &ChangeUsernamePopup::OnValueChanged);
    view_.inputField->SetCharacterLimit(kCodePointLimit);
}

void ChangeUsernamePopup::OnValueChanged(const std::string& typed) {
    const std::string name = backend::names::Shorten(backend::names::ToLower(typed), characterLimit);
    // Which comes straight back here.
    if (name != typed) return view_.inputField->SetText(name);

    // Whatever is typed now, the answer about the earlier text no longer counts.
    if (check_.IsRunning()) Log::Info("Nakama :: instance of DoesThisUserExist already running");
    check_.Stop();
    if (IsOwnName(name)) return ShowIndicator({});
    if (!MayBeChosen(name)) return ShowIndicator(view_.invalidImage);
    check_ = Run(CheckAvailability(name));
}

Task<> ChangeUsernamePopup::CheckAvailability(std::string name) {
    ShowIndicator(view_.checkingLooper);
    const bool isTaken = co_await Server().DoesThisUserExist(name);
    Log::Info(fmt::format("Nakama :: checking for existing username = {} :: {}", name,
                          isTaken ? "invalid" : "valid"));
    ShowIndicator(isTaken ? view_.invalidImage : view_.validImage);
}

Task<> ChangeUsernamePopup::ChangeName() {
    const std::string name = view_.inputField->Text();
    ShowIndicator({});
    view_.updatingLooper->SetActive(true);
    // The client's own routine, so that it learns of its new name even if this screen is closed meanwhile.
    co_await Server().Run(Server().RequestUsernameUpdate(name));
    view_.updatingLooper->SetActive(false);
    // A refused name keeps the editor open: closing it would tell the player the name was changed.
    if (IsOwnName(name)) {
        // In the form the server keeps it, as the profile shows it.
        view_.inputField->SetText(Server().selfUsernameFailsafe());
        onComplete_();
    } else if (view_.inputField->Text() == name) {
        view_.okButton->SetInteractable(true);
    }
}

void ChangeUsernamePopup::Close() {
    view_.inputField->SetText(Server().selfUsernameFailsafe());
    ShowIndicator({});
    GetNode().SetActive(false);
}

void ChangeUsernamePopup::ShowIndicator(const Ref<Node>& indicator) const {
    for (const auto& each : {view_.validImage, view_.invalidImage, view_.checkingLooper})
        each->SetActive(each == indicator);
    view_.okButton->SetInteractable(indicator == view_.validImage);
}

}  // namespace torvik::GameNakama
