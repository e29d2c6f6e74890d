// Keeps a record of every finished battle. The stored ones are read a few each frame, so that a long history
// never holds up the start; whoever asks for the list sooner gets all of it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "online/history/BattleHistory.h"

namespace torvik {

struct MatchResultData;
struct UnfinishedBattle;

class BattlesHistoryManager final : public Component {
public:
    // Oldest first.
    const std::vector<BattleHistory>& historyList();

    void SaveHistoryOnBattleEnd(const MatchResultData& result);
    // A battle left before its end is recorded as not finished, with as much as it got through.
    void RecordUnfinished(const UnfinishedBattle& battle);
    // Notes, once, that the battle's review has been opened.
    void MarkAsViewed(int battleNumber);

private:
    void OnStarted() override;
    void OnFrame() override;
    void LoadNext();
    void Save(BattleHistory record);

    std::vector<BattleHistory> historyList_;
    // The numbers still to be read.
    long long nextToLoad_ = 0;
    long long lastToLoad_ = -1;
};

}  // namespace torvik
