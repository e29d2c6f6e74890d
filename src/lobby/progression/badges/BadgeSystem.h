// The badge ladder: a simpler tracker than the progression system, which knows arenas only and grants an
// arena's coins when its badge is first reached. The two would both reward the same climb, so the progression
// system stands down for as long as a scene holds this one, and an arena that either has paid for pays no
// more.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "lobby/progression/TrophyLadder.h"
#include "lobby/progression/badges/BadgeViewUpdateModel.h"

namespace torvik {

class BadgeSystem final : public Component {
public:
    Event<> OnReadyToUse;
    Event<> onBadgeChange;
    Event<> onUpdateAvailable;
    Event<float> onPercChange;

    bool readyToUse() const { return readyToUse_; }
    // A new badge has been reached and not yet shown.
    bool updateAvailable() const { return updateAvailable_; }
    // From 0: the number in the arena's id.
    int CurrentBadgeIndex() const;
    float CompletionPercentage() const { return currentPercentage_; }
    int currentTrophies() const { return currentTrophies_; }
    // Past the last arena, the last one that was known.
    int nextTrophyRequirement() const { return nextTrophyRequirement_; }
    const std::vector<std::string>& pendingRewards() const { return pendingRewards_; }

    // Grants a pending badge's coins as pending, and opens its popup.
    void ProcessRewardWithView(std::string badgeId, Action onComplete);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void SetUp();
    void LoadProgress();
    void OnTrophyChange();
    void SetCurrentBadge();
    void CompleteCurrentBadge();
    void UpdatePercentage();
    void SavePendingRewards() const;

    TrophyLadder trophyLadder_;
    std::string currentBadge_;
    int currentTrophies_ = 0;
    float currentPercentage_ = 0;
    std::vector<BadgeViewUpdateModel> pendingBadgeViewUpdates_;
    std::vector<std::string> completedBadges_;
    std::vector<std::string> pendingRewards_;
    bool updateAvailable_ = false;
    bool readyToUse_ = false;
    int nextTrophyRequirement_ = 0;
};

}  // namespace torvik
