// The popup router. It answers ShowPopup, SHOW_OVERLAP_POPUP, CLOSE_POPUP and CLOSE_POPUP_OF: a popup is
// configured at once and shown a frame later, if the one on screen gives way. Requests are not queued, except
// for a popup that waits its turn.
//
// One router serves every scene. When a scene is replaced its popups go with it, unheard by their listeners.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/popups/PopupType.h"
#include "engine/async/Routine.h"
#include "ui/popups/Popup.h"

namespace torvik {

class PopupHandler final : public Component {
public:
    using Type = PopupType;

    struct View {
        std::map<Type, Ref<Popup>> popups;
        // A sibling of the popups' nodes, active while one is open.
        Ref<Node> touchBlocker;
    };

    explicit PopupHandler(View view) : view_(std::move(view)) {}

    bool IsShowingPopup() const { return static_cast<bool>(currentPopup_); }
    // One is open, or has been asked for and opens with the next frame.
    bool IsBusy() const { return IsShowingPopup() || requestsWaiting_ > 0; }
    // Whether the one on screen would give way to a popup of that type.
    bool WouldShow(Type type) const;

private:
    void OnCreated() override;

    void ShowPopup(Type type, const std::any& config);
    void ShowOverappablePopup(Type type, const std::any& config);
    void Request(Type type, const std::any& config, bool overlappable);
    void CloseCurrentPopup();
    void ClosePopupOf(Type type);

    Ref<Popup> GetPopupWithType(Type type) const;
    Task<> WaitAndDisplayPopup(Ref<Popup> popup, bool overlappable);
    bool GivesWay(const Popup& requested) const;
    void AwaitTurn(Ref<Popup> popup);
    Task<> WaitItsTurn(Ref<Popup> popup);
    bool OverLapCheck(const Popup& requested);
    void DisplayPopup(Popup& popup, bool overlappable);
    void OnCurrentPopupClosed();
    void OnSceneLoaded(const std::string& scene);
    void BecomeIdle();

    View view_;
    Ref<Popup> currentPopup_;
    Ref<Popup> underlayPopup_;
    int requestsWaiting_ = 0;
    // Popups waiting to come back after what took their place.
    std::vector<std::pair<Ref<Popup>, Routine>> turns_;
};

// For a routine whose popup must not be refused. Of several that wait, one goes on at a time.
Wait UntilNoPopupIsOpen();

}  // namespace torvik
