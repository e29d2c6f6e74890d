// The feature-switch file: what is turned on, and the battle numbers at which the scripted start of the game
// changes. The defaults hold until the cloud files are in, and for whatever the file leaves out.
#pragma once

#include <optional>
#include <string>

#include "core/config/ServerFileInfoModel.h"
#include "engine/base/Object.h"
#include "support/JsonFwd.h"

namespace torvik {

// Battle numbers count from 1, and windows include both ends.
struct FeatureSwitchModel {
    bool IsFreeMatch(int battle) const { return freeMatchesStart <= battle && battle <= freeMatchesEnd; }
    bool IsEarlyMatch(int battle) const { return minOppBehaviour <= battle && battle <= maxOppBehaviour; }

    bool entreeFeeEnabled = true;
    bool hintsEnabled = true;
    bool retryEnabled = true;
    bool extraTimeEnabled = true;
    std::optional<ServerFileInfoModel> info;
    // The board's replies come from the puzzle itself rather than from the chess-move server.
    bool serverlessEnabled = true;
    bool enableNewOppBehaviour = false;
    bool isRocketTimerEnabled = true;
    bool notificationEnabled = true;
    int baseTimeForNotification = 60;
    bool friendlyMatchEnabled = true;
    std::string minAppVersion;
    int freeMatchesStart = 1;
    int freeMatchesEnd = 2;
    int minOppBehaviour = 1;
    int maxOppBehaviour = 5;
    int noTimerMatch = 1;
    int multiplierFTUEBattelNumber = 2;
    int multiplierFTUEPuzzelNumber = 4;
    int rocketTimerStart = 1;
    int rocketTimerEnd = 20;
    int maxMMTime = 10;
    // A bot met when no live player came is a consolation and free. Where no live player can ever come, the
    // bot is the game's battle and costs its entry fee.
    bool botBattleFeeEnabled = false;
    float mmWaitForFriendJoinTime = 120;
    // Off when the backend is the game's own, which no other player can reach.
    bool sharedServer = true;
};
TORVIK_JSON_RECORD(FeatureSwitchModel);

class FeatureSwitchManager final : public Object {
public:
    FeatureSwitchManager();

    const FeatureSwitchModel& model() const { return model_; }
    void SetModel(FeatureSwitchModel model) { model_ = std::move(model); }
    void OnS3FilesReady();

private:
    FeatureSwitchModel model_;
};

// The switches as they stand.
const FeatureSwitchModel& FeatureSwitches();
// The battle being played, or about to be.
int CurrentBattleNumber();

}  // namespace torvik
