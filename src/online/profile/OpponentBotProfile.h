// Who the simulated opponent appears to be: a face, a name, a flag and a trophy count. Matchmaking makes a
// new one before every battle (CreateNewBot); the battle and the result screen read it.
#pragma once

#include <string>

#include "core/results/OppDetails.h"
#include "engine/draw/Sprite.h"

namespace torvik {

struct OpponentBotProfile {
    // Also the id of its face.
    std::string name;
    Sprite dp;
    int trophyCount = 0;
    // A country code.
    std::string flag;

    // Worked out as a live player's is.
    int elo() const;
    // As the history names it.
    OppDetails Details() const;
    std::string ToString() const;
};

namespace OndrixUtils {

OpponentBotProfile GetCurrentBotProfile();
int GetCurrentBotElo();

}  // namespace OndrixUtils
}  // namespace torvik
