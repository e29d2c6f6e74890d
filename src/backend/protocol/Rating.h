// A player's rating is the base of the strength they chose and half their trophies. Their game states it,
// since only it knows the strength; the server moves it for a rematch by the trophies that the battle
// decided.
#pragma once

namespace torvik {

constexpr int RatingOfTrophies(int trophies) {
    return trophies / 2;
}

}  // namespace torvik
