// The connectivity watchdog. Once start-up is over it polls the device's reachability, announces changes, and
// owns the reaction: the offline popup, the loading panel, and leaving a live battle that cannot go on. It
// also shows the popup with which a failed start-up is tried again.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torvik {

class Image;

class ExtraUtils final : public Component {
public:
    struct View {
        // Shown outside production only.
        Ref<Image> onlineStatusImage;
        Ref<Node> loadingPanel;
        // Shows the device's own kind of toast.
        Callback<const std::string&> showToast;
    };

    explicit ExtraUtils(View view) : view_(std::move(view)) {}

    // Tests now, and asks for the offline popup when there is no network.
    static bool IsNetworkConnected();
    // The last known state.
    static bool isConnected();
    static bool IsNetworkAvailable() { return isConnected(); }
    // The offline popup is showing, or about to.
    static bool isDisconnectionActive();

    void CheckInternet();
    // Pauses the game behind the offline popup, a second from now.
    Routine ShowNoNetworkPopup();
    void ShowLoadingPanel() const;
    void RemoveLoadingPanel();
    void ShowToast(const std::string& message) const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void AllPreRequisitesReady() { isRunning_ = true; }
    void OnInternetLost();
    void OnInternetRestored();
    void ShowNoInternetPopup();
    void RetryJourney();
    Task<> PauseUntilRestored();
    void GoOnRefused();
    Task<> OfferRetry();
    Task<> WaitAndKickOutToLobby();

    View view_;
    Routine pendingPause_;
    Routine pendingRetry_;
    Routine kickOut_;
    float timeSinceLastCheck_ = 0;
    bool isPopupActive_ = false;
    bool isRunning_ = false;
    bool isConnected_ = true;
    bool skippedFirst_ = false;
};

}  // namespace torvik
