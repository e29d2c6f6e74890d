// The advertising network. An ad is loaded ahead of its showing, and each load serves one showing.
#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace torvik {

class AdService {
public:
    struct Error {
        int code = 0;
        std::string description;
    };
    struct Listener {
        // A video that opens is always closed; if it was watched to its end it is rewarded first.
        Action onRewarded;
        Action onRewardedClosed;
        Callback<const Error&> onRewardedShowFailed;
        Action onInterstitialClosed;
        Callback<const Error&> onInterstitialFailed;
    };

    virtual ~AdService() = default;

    virtual void Initialize(std::string_view appKey, Listener listener) = 0;
    // From then on nothing is available while the device is offline.
    virtual void TrackNetworkState() = 0;
    virtual void SetApplicationPaused(bool isPaused) = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // An empty placement is the network's default one.
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace torvik
