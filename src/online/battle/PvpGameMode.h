// How the current battle is played.
#pragma once

namespace torvik {
namespace GameNakama {

enum class PvpGameMode {
    PVP,          // a live opponent from the matchmaker
    PVB,          // a bot, on the server's puzzles
    PVF,          // a friend
    NOT_PLAYING,  // no battle is under way
    TUTORIAL,     // the scripted opponent, on the journey's puzzles
};

}  // namespace GameNakama

using GameNakama::PvpGameMode;

}  // namespace torvik
