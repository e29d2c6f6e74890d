/*
 * Turns popup events into requests, each of which waits a frame and then reaches DisplayPopup.
 * There an ordinary request must pass OverLapCheck, while an overlapping one goes on top of
 * whatever is open. currentPopup_ is the popup in front and underlayPopup_ the one it covers. The
 * listener that DisplayPopup adds to each popup returns the router to idle when the popup closes.
 */
#include "ui/popups/PopupHandler.h"

#include <limits>

#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/sound/Sounds.h"
#include "engine/scene/Scenes.h"
#include "support/Log.h"

namespace torvik {
namespace {

void BringToFront(Node& node) {
    node.SetSiblingIndex(std::numeric_limits<std::size_t>::max());
}

// Drops the close listeners, the router's own among them, so the caller has to put the router's
// state right.
void Dismiss(Popup& popup) {
    popup.JustHide();
    popup.GetNode().SetActive(false);
}

}  // namespace

void PopupHandler::OnCreated() {
    EventsModel::ShowPopup.Resubscribe(this, &PopupHandler::ShowPopup);
    EventsModel::SHOW_OVERLAP_POPUP.Resubscribe(this, &PopupHandler::ShowOverappablePopup);
    EventsModel::CLOSE_POPUP.Subscribe(this, &PopupHandler::CloseCurrentPopup);
    EventsModel::CLOSE_POPUP_OF.Subscribe(this, &PopupHandler::ClosePopupOf);
    Scenes::Loaded().Subscribe(this, &PopupHandler::OnSceneLoaded);
}

void PopupHandler::ShowPopup(Type type, const std::any& config) {
    underlayPopup_ = nullptr;
    Request(type, config, false);
}

void PopupHandler::ShowOverappablePopup(Type type, const std::any& config) {
    Request(type, config, true);
}

void PopupHandler::Request(Type type, const std::any& config, bool overlappable) {
    const Ref<Popup> popup = GetPopupWithType(type);
    if (!popup) {
        Log::Error("PopupHandler :: No popup of type " + std::to_string(static_cast<int>(type)));
        return;
    }
    // A request without a record shows the popup as it was last configured.
    if (config.has_value()) popup->Configure(config);
    Run(WaitAndDisplayPopup(popup, overlappable));
}

void PopupHandler::CloseCurrentPopup() {
    // Closing clears currentPopup_ through the close listener, hence the copy.
    if (const Ref<Popup> current = currentPopup_) current->Close();
}

void PopupHandler::ClosePopupOf(Type type) {
    const Ref<Popup> popup = GetPopupWithType(type);
    if (!popup) return;
    // A popup closed by type must not come back later from its wait.
    for (const auto& [waiting, turn] : turns_)
        if (waiting == popup) turn.Stop();
    if (popup == currentPopup_) popup->Close();
}

Ref<Popup> PopupHandler::GetPopupWithType(Type type) const {
    const auto found = view_.popups.find(type);
    return found == view_.popups.end() ? nullptr : found->second;
}

Task<> PopupHandler::WaitAndDisplayPopup(Ref<Popup> popup, bool overlappable) {
    const std::string scene = Scenes::ActiveName();
    // Keeps IsBusy true until the popup shows, so that a waiting one does not slip in. It is a
    // count because several requests can fall in one frame.
    ++requestsWaiting_;
    co_await NextFrame();
    --requestsWaiting_;
    if (scene == Scenes::ActiveName() || popup->OutlivesScene()) DisplayPopup(*popup, overlappable);
}

bool PopupHandler::WouldShow(Type type) const {
    const Ref<Popup> requested = GetPopupWithType(type);
    return requested && GivesWay(*requested);
}

// A tie is refused: over a popup of priority 2, one of priority 3 is let through and another of 2
// is not. An open popup does not give way to its own ID either.
bool PopupHandler::GivesWay(const Popup& requested) const {
    return !currentPopup_ ||
           (currentPopup_->ID() != requested.ID() && currentPopup_->Priority() < requested.Priority());
}

void PopupHandler::AwaitTurn(Ref<Popup> popup) {
    std::erase_if(turns_, [](const auto& turn) { return !turn.second.IsRunning(); });
    turns_.emplace_back(popup, Run(WaitItsTurn(popup)));
}

// Once nothing else is open or on its way, and unless it has been shown meanwhile.
Task<> PopupHandler::WaitItsTurn(Ref<Popup> popup) {
    const std::string scene = Scenes::ActiveName();
    Logger::PrintInfoLog("PopupHandler :: " + popup->ID() + " waits its turn");
    co_await While([this] { return IsBusy(); });
    if (popup->IsOpen() || (scene != Scenes::ActiveName() && !popup->OutlivesScene())) co_return;
    // If another popup has opened first and does not give way, DisplayPopup sends this one back to
    // wait.
    DisplayPopup(*popup, false);
}

bool PopupHandler::OverLapCheck(const Popup& requested) {
    if (!currentPopup_) return true;
    if (!GivesWay(requested)) return false;
    // Must come before the close, which clears currentPopup_. While that is still set, the router
    // counts as busy and the new turn really waits.
    if (currentPopup_->WaitsItsTurn()) AwaitTurn(currentPopup_);
    CloseCurrentPopup();
    return true;
}

void PopupHandler::DisplayPopup(Popup& popup, bool overlappable) {
    if (!overlappable && !OverLapCheck(popup)) {
        if (popup.WaitsItsTurn() && !popup.IsOpen()) {
            AwaitTurn(popup);
            return;
        }
        Log::Error("Can't display popup" + popup.ID() + ", another popup is Active!");
        return;
    }
    OndrixUtils::PlayPopupOpenSound();
    popup.Show(nullptr);
    // One that closed itself while showing would leave the blocker on for good.
    if (!popup.IsOpen()) return;

    // Added after Show, so a popup that closes itself while showing does not reach
    // OnCurrentPopupClosed.
    popup.ListenClose({this, &PopupHandler::OnCurrentPopupClosed});
    // Applies to overlapping requests, since OverLapCheck leaves no current popup behind. A popup
    // shown again over itself is not its own underlay.
    if (currentPopup_ && currentPopup_.Get() != &popup) underlayPopup_ = currentPopup_;
    currentPopup_ = popup;
    // The blocker goes to the front first and the popup after it, so everything but the popup is
    // covered, an underlay included.
    BringToFront(view_.touchBlocker->SetActive(true));
    BringToFront(popup.GetNode());
    Logger::PrintInfoLog("PopupHandler :: TouchBlocker Turned On");
}

void PopupHandler::OnCurrentPopupClosed() {
    // The covered popup goes together with the one on top. Its close listeners are not run, and
    // for two types an event tells of it instead.
    if (const Ref<Popup> underlay = underlayPopup_) {
        if (underlay == GetPopupWithType(Type::OOC_HINT)) EventsModel::OOC_HINT_IAP_CLAIMED.Raise();
        if (underlay == GetPopupWithType(Type::OOC_RETRY)) EventsModel::OOC_RETRY_IAP_CLAIMED.Raise();
        Dismiss(*underlay);
    }
    BecomeIdle();
}

void PopupHandler::OnSceneLoaded(const std::string& scene) {
    if (scene != Scenes::ActiveName()) return;
    const Ref<Popup> staying = currentPopup_ && currentPopup_->OutlivesScene() ? currentPopup_ : nullptr;
    for (const auto& [type, popup] : view_.popups) {
        if (popup == staying || !popup->IsOpen()) continue;
        // Otherwise its routines could go on working for a scene that has been replaced.
        popup->StopRoutines();
        Dismiss(*popup);
    }
    underlayPopup_ = nullptr;
    // Dismiss ran no close listener, so the blocker would stay on without this.
    if (currentPopup_ && !staying) BecomeIdle();
}

void PopupHandler::BecomeIdle() {
    underlayPopup_ = nullptr;
    currentPopup_ = nullptr;
    view_.touchBlocker->SetActive(false);
    Logger::PrintInfoLog("PopupHandler :: TouchBlocker Turned Off");
}

Wait UntilNoPopupIsOpen() {
    // The router is looked up once, when the wait is made. Without one the wait ends at once.
    return While([router = Scenes::FindComponent<PopupHandler>()] { return router && router->IsBusy(); });
}

}  // namespace torvik
