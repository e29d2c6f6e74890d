// The player's experience: ten levels, each with its threshold and the XP that one match is worth there.
#pragma once

namespace torvik {
namespace Ondrix::Economy {

// What the last award did.
struct LatestXpProgressInfo {
    int fromXp = 0;
    int fromLevel = 0;
    int awardedXp = 0;
};

class XpModel {
public:
    static constexpr int kTopLevel = 10;

    XpModel() = default;
    XpModel(int initXp, int initLevel);

    // Collected inside the current level.
    int Xp() const { return xp_; }
    int Level() const { return level_; }
    bool WaslevelUpOnLastXpAdd() const { return wasLevelUp_; }
    const LatestXpProgressInfo& progressInfo() const { return progressInfo_; }

    // Of the current level unless one is given.
    int GetMaxXpInLevel(int level = 0) const;
    int GetXpRewardForCurrentLevel() const;
    // At the top level the XP starts over each time it passes the threshold.
    void AddXp(int delta);

private:
    int xp_ = 0;
    int level_ = 1;
    bool wasLevelUp_ = false;
    LatestXpProgressInfo progressInfo_;
};

}  // namespace Ondrix::Economy

using Ondrix::Economy::LatestXpProgressInfo;
using Ondrix::Economy::XpModel;

}  // namespace torvik
