// How long the referee waits for what. The game is told these with INIT and paces its screens by them.
#pragma once

#include <chrono>

#include "backend/protocol/BattleMessages.h"
#include "support/Clock.h"

namespace torvik::backend {

inline constexpr ConfigMessage kTimings{
    .initGraceDelay = 1,  // from the second join to INIT: the games open their matchmaking screens meanwhile
    .initAckDelay = 2,    // before a message that wants an acknowledgement is sent again
    .bonusTimeOnRetry = 0,
    .puzzleStartCountdownDelay = 3,  // from PUZZLE_START until the clocks run
    .puzzleTimeoutDelay = 0.5F,      // from the last time-out to PUZZLE_END
    .puzzleEndOnBothCorrectDelay = 1.5F,
    .nextPuzzleDelay = 4.5F,  // the games count up the scores and clear the board
    .playerOfflineDelay = 30,
    .rematchDelay = 15,
    .extraTimeOnBooster = 10,
};

// From the last INIT_ACK to the first PUZZLE_START. A game does not hear that until its battle scene is up,
// and the matchmaking screen takes longer when it has stakes to show.
inline constexpr std::chrono::seconds kMatchmadeLeadIn{7};
inline constexpr std::chrono::seconds kFriendlyLeadIn{4};

inline constexpr std::chrono::seconds kJoinLimit{10};     // for a matchmade battle or a rematch
inline constexpr std::chrono::minutes kRoomLife{10};      // for a friend to come
inline constexpr std::chrono::seconds kInitAckLimit{10};  // longer than either lead-in
inline constexpr std::chrono::seconds kSilenceLimit{20};  // two missed heartbeats
inline constexpr std::chrono::minutes kAfterBattleLife{5};

inline TimeSpan SpanOf(float seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<float>(seconds));
}

inline float SecondsOf(TimeSpan span) {
    return std::chrono::duration<float>(span).count();
}

}  // namespace torvik::backend
