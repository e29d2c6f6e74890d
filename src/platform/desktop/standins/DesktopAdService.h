// What a desktop has in place of an advertising network: every ad is a placeholder that the game draws, with
// a countdown of five seconds that stands still while the game is in the background.
#pragma once

#include <functional>

#include "platform/device/Device.h"
#include "platform/services/AdService.h"

namespace torvik::desktop {

class DesktopAdService final : public AdService, public Object {
public:
    static constexpr float kSeconds = 5;

    // Covers the game until the player closes it. It answers with how to show the seconds left.
    using Screen = std::function<Callback<float>(float seconds, Action onClosed)>;
    // The ways in which a real network lets a game down.
    enum class Supply { Plenty, None, FailsToShow };

    DesktopAdService(const Reachability& network, Screen screen)
        : network_(network), screen_(std::move(screen)) {}

    void SetSupply(Supply supply) { supply_ = supply; }

    void Initialize(std::string_view, Listener listener) override { listener_ = std::move(listener); }
    void TrackNetworkState() override { tracksNetwork_ = true; }
    void SetApplicationPaused(bool isPaused) override { isPaused_ = isPaused; }

    void LoadRewardedVideo() override { hasVideo_ = true; }
    bool IsRewardedVideoAvailable() const override { return hasVideo_ && HasSupply(); }
    void ShowRewardedVideo(std::string_view placement) override;

    void LoadInterstitial() override { hasInterstitial_ = true; }
    bool IsInterstitialReady() const override { return hasInterstitial_ && HasSupply(); }
    void ShowInterstitial() override;

private:
    bool HasSupply() const;
    void Show(bool isAvailable, Action onWatched, Action onClosed, Callback<const Error&> onFailed);
    Task<> CountDown(Callback<float> showSecondsLeft, Action onWatched);

    const Reachability& network_;
    Screen screen_;
    Listener listener_;
    Routine countdown_;
    Supply supply_ = Supply::Plenty;
    bool tracksNetwork_ = false;
    bool isPaused_ = false;
    bool hasVideo_ = false;
    bool hasInterstitial_ = false;
};

}  // namespace torvik::desktop
