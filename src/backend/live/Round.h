// One puzzle of a live battle: both clocks, the answers and the boosters. Each action tells whether it was
// allowed; one that was not has changed nothing.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "backend/live/Table.h"

namespace torvik::backend {

class Round {
public:
    // `battle` must outlive it.
    Round(const BattleConfig& battle, std::size_t index, UtcTime clocksStart);

    bool Move(Side side, const std::string& move, UtcTime now);
    bool UseHint(Side side, UtcTime now);
    // Takes a wrong answer back.
    bool UseRetry(Side side, UtcTime now);
    // Once a puzzle, and never beyond the puzzle's time limit.
    bool UseExtraTime(Side side, UtcTime now);

    // When PUZZLE_END is due, unless somebody acts before.
    UtcTime EndsAt() const;
    // Both players' states at that moment, with the scores they would have if it ended then.
    CurrentPuzzleInfos StateAt(UtcTime now) const;

private:
    struct Attempt {
        PlayerPuzzlesInfo info;
        UtcTime deadline{};
        std::optional<UtcTime> solvedAt;
        bool hasUsedExtraTime = false;
    };

    bool MayAct(Side side, UtcTime now) const;
    PlayerPuzzlesInfo InfoAt(Side side, UtcTime now) const;

    const BattleConfig& battle_;
    std::size_t index_;
    TimeSpan timeLimit_;
    UtcTime clocksStart_;
    std::array<Attempt, 2> attempts_;
};

}  // namespace torvik::backend
