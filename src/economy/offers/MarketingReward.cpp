/*
 * Waits for the arena whose key the economy config names, then shows the winner a popup and turns
 * its send button into a prefilled support mail. OnBigMSChange filters the event and starts
 * Congratulate, which holds on for an idle lobby, saves the win and raises the popup. The popup
 * hands its click back through the callback in its model, so it needs to know nothing of the mail.
 * The saved key stops later events from starting over.
 */
#include "economy/offers/MarketingReward.h"

#include <date/date.h>
#include <fmt/format.h>

#include "core/AccountLink.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/ExtraUtils.h"
#include "core/popups/PopupType.h"
#include "core/saving/PreferenceStore.h"
#include "core/time/DateTimeProvider.h"
#include "core/util/GeneralExtensions.h"
#include "economy/config/CurrentConfig.h"
#include "economy/rewards/PopupTurns.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "support/Log.h"
#include "support/Url.h"
#include "ui/popups/PopupHandler.h"

namespace torvik {
namespace {

constexpr SavedText kWonIn{"MarketingReward"};

const Settings::Links& Links() {
    return Platform::Current().settings->links;
}

void Open(const std::string& url) {
    Platform::Current().urlOpener->Open(url);
}

// What the support team needs to verify the win.
std::string MailBody() {
    const AccountLink& client = *DI::di().accountLink;
    const DeviceInfo& device = *Platform::Current().device;
    // Cut to whole seconds because %T prints the fraction of any finer duration: 14:03:07 and not
    // 14:03:07.250000.
    const auto now = std::chrono::floor<std::chrono::seconds>(DI::di().dateTimeProvider->serverTime());
    return fmt::format(
        "{0}Time:{1}\n SID: {2}\n device id: {3}\n PlayerID: {4}\n device os: {5}\n Version: {6}\n {0}",
        "=========DO NOT DELETE THIS TEXT=========", date::format("%T", now),
        client.selfAccount() ? client.selfAccount()->id : "", device.uniqueIdentifier, client.selfUsername(),
        device.operatingSystem, device.appVersion);
}

}  // namespace

void MarketingRewardManager::OnCreated() {
    EventsModel::ON_BIG_MS_CHANGE.Subscribe(this, &MarketingRewardManager::OnBigMSChange);
}

void MarketingRewardManager::OnBigMSChange(const std::string& arenaKey) {
    if (arenaKey != EconomyFile().marketing_win_ms_key || GeneralExtensions::ContainsData(kWonIn.Get()))
        return;
    // The key is saved only after the wait for the lobby, so a repeated event can still pass the
    // check above; this one keeps a second congratulation from starting beside the first.
    if (!congratulation_.IsRunning()) congratulation_ = Run(Congratulate(arenaKey));
}

// The arena changes amid scene loads and reward popups, any of which would take the one showing away.
Task<> MarketingRewardManager::Congratulate(std::string arenaKey) {
    const auto router = Scenes::FindComponent<PopupHandler>();
    // So would the offline popup, after which it is shown again.
    do {
        co_await UntilLobbyIsIdle();
        Log::Info("Marketing Reward Unlocked");
        // Saved before the popup is raised, so leaving the game while it is open does not bring it
        // back in a later session.
        kWonIn.Set(arenaKey);
        EventsModel::ShowPopup.Raise(PopupType::MARKETING_WIN,
                                     PopupModels::MarketingWinModel{{this, &OnPopupSendButtonClicked}});
        // Gives the router time to open the popup; if it were not showing yet, the wait below
        // would end at once.
        co_await Seconds(0.1F);
        co_await While([router] { return router->IsShowingPopup() && !ExtraUtils::isDisconnectionActive(); });
    } while (ExtraUtils::isDisconnectionActive());
}

void MarketingRewardManager::OnPopupSendButtonClicked() {
    const std::string subject = "Market Win";
    const std::string body = MailBody();
    Log::Info(
        fmt::format("Sending mail to {} with subject {} and body {}", Links().supportMail, subject, body));
    // A raw & or line break in the body would break up the link's fields, hence the encoding.
    Open(fmt::format("mailto:{}?subject={}&body={}", Links().supportMail, PercentEncode(subject),
                     PercentEncode(body)));
}

void MarketWinPopup::OnCreated() {
    sendButton_->AddListener(this, &MarketWinPopup::OnSendClicked);
    mailIdInputField_->onSubmit.Subscribe(this, &MarketWinPopup::OnSendClicked);
    mailIdInputField_->onValueChanged.Subscribe(this, &MarketWinPopup::OnMailIdChanged);
}

void MarketWinPopup::Configure(const std::any& config) {
    if (const auto* model = std::any_cast<PopupModels::MarketingWinModel>(&config)) dataModel_ = *model;
}

void MarketWinPopup::Show(Action onCloseListener) {
    Popup::Show(std::move(onCloseListener));
    // Sets the button for the text already in the field, without waiting for a change to it.
    OnMailIdChanged();
    GetNode().SetActive(true);
}

void MarketWinPopup::Close() {
    Popup::Close();
    GetNode().SetActive(false);
}

bool MarketWinPopup::isValidMailId() const {
    const std::string& address = mailIdInputField_->Text();
    return address.find('@') != address.npos && address.find('.') != address.npos;
}

void MarketWinPopup::OnSendClicked() {
    // Submitting from the field does not go through the button, so its disabled state is no guard
    // here.
    if (!isValidMailId()) return;
    dataModel_.okButtonClick(mailIdInputField_->Text());
    Close();
}

void MarketWinPopup::OnWhatsappShare() {
    Open(Links().messagingSupport);
}

void MarketWinPopup::OnFacebookShare() {
    Open(Links().firstSocialPage);
}

void MarketWinPopup::OnInstagramShare() {
    Open(Links().secondSocialPage);
}

}  // namespace torvik
