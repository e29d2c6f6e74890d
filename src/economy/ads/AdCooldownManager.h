// Counts the rewarded ads watched today for each kind of ad, and says when the next one is allowed. The
// limits are the current arena's. It refuses nothing itself: a watch-ad widget shows the countdown in place
// of its button.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "economy/ads/AdCooldownModel.h"
#include "engine/base/Object.h"

namespace torvik {

class AdCooldownManager final : public Object {
public:
    AdCooldownManager();

    // Every arena's lobby ad shares one key, and every store ad another.
    static std::string fixAdKey(const std::string& adKey);

    void OnAdStart(const std::string& adKey);
    void OnAdComplete(const std::string& adKey);
    // The time left as "hh:mm:ss", for a key that fixAdKey gave; absent when an ad is allowed.
    std::optional<std::string> GetNextAdAt(const std::string& adKey);

private:
    void Init();
    void OnBMUpdated();
    void CheatResetAdCooldown();
    void Save() const;

    std::map<std::string, AdCooldownModel> model_;
    // An arena can be announced before the saved counts are read, and must not overwrite them.
    bool isLoaded_ = false;
};

}  // namespace torvik
