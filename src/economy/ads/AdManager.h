// The ad player. It answers SHOW_AD and SHOW_REWARD_AD, and tells the requester once whether the ad was
// watched. It grants nothing: a requester that wants coins raises ON_AD_REWARD.
#pragma once

#include <optional>
#include <string>

#include "economy/ads/AdData.h"
#include "engine/scene/Component.h"
#include "platform/services/AdService.h"

namespace torvik {

class AdManager final : public Component {
private:
    struct Request {
        AdData adData;
        Callback<bool> OnAdComplete;
        // To tell a requester that has gone from one that never listened.
        bool wasAwaited = static_cast<bool>(OnAdComplete);
    };

    void OnCreated() override;
    void OnFocusChanged(bool hasFocus) override;
    void Init();
    AdService::Listener SetupAdCallbacks();

    void ShowAd(const AdData& adData, Callback<bool> onComplete);
    // At once, with no test of availability and no cooldown.
    void ShowRewardedAd(Callback<bool> onAdComplete, const AdData& adData);
    bool ShowRewarded(const AdData& adData);
    static bool ShowInterstitial();

    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdFailedToLoadEvent(const AdService::Error& error);
    static Task<> LoadRewardedVideo(float delay);
    void InterstitialAdClosedEvent();
    void OnInterstitialFailedEvent(const AdService::Error& error);

    void Answer(bool watched);
    void Apologise(std::string message);
    static void OnUserClickOKButton();

    // A new one replaces it unanswered.
    std::optional<Request> current_;
};

}  // namespace torvik
