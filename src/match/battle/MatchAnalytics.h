// What a battle tells the analytics and attribution services, and the saved counters that go with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/MatchWideState.h"
#include "core/analytics/EventData.h"
#include "support/Clock.h"

namespace torvik {

class PuzzleGame;
struct MatchResultData;

class MatchAnalytics {
public:
    struct PuzzleOutcome {
        bool isSolved = false;
        float timeLimit = 0;
        float secondsLeft = 0;
    };

    const std::string& MatchId() const { return strClientMatchId_; }
    // What kind of battle every event names, from the side's start on.
    void SetMatchType(std::string type) { matchType_ = std::move(type); }

    static void initialiseAnalyticsProgressSaver(int puzzleIndex);
    // A live battle goes by the referee's id; any other makes one up.
    void SendMatchStartEvent(int puzzleIndex, std::optional<std::string> refereesId);
    void OnPuzzleSetUp();
    void LogPuzzleStartEvent(int puzzleIndex, const PuzzleGame& game) const;
    void LogPuzzleOverEvent(int puzzleIndex, const PuzzleGame& game, PuzzleOutcome outcome);
    // Once the battle has been counted.
    void SendMatchEndEvent(int puzzlesPlayed, TorvikMatchEndState state) const;
    // Once its rewards have been booked.
    static void SendMatchResultEvents(const MatchResultData& result);
    static void updateAnalyticsProgressSaver();

private:
    EventData Event(std::string name) const;

    std::string strClientMatchId_;
    std::string matchType_;
    UtcTime dtPuzzleStartTime_;
};

}  // namespace torvik
