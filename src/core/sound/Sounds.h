// The registry through which every sound effect is played by name, with the effects' mute switch and the
// game-wide pause. A source goes by the name of its node; a name that no source carries is ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvik {

class AudioSource;
class Node;

namespace OndrixUtils {

// Registers the source of each child of `holder`, applies the saved mute switch and keeps the holder across
// scene loads.
void InitSoundSystem(Node& holder);
void AddSoundFX(AudioSource& source);

// Plays every source of that name. A random pitch stays on the source.
void PlaySoundFX(std::string_view name, bool loop = false, bool randomizePitch = false);
// Stops the first source of that name.
void StopSoundFX(std::string_view name);
void StopAllSoundFX(bool isRecordBreak = false, const std::vector<std::string>& toIgnore = {});

void PlayPopupOpenSound();
void PlayPopupCloseSound();
void PlayDefaultButtonClickSound();

// What holds the game still. Each holder ends its own cause, so that none ends another's.
enum class PauseCause : unsigned char { Unfocused, CountIn, BoosterOffer, Offline, Lesson };

// While the game is paused the board ignores drags and the countdowns stand still. It runs once no cause
// holds.
bool isGamePaused();
void PauseGame(PauseCause cause, bool paused);
void PauseAudio(bool paused);

bool isSFXMuted();
// Saves the choice too.
void MuteUnMuteAllSFX(bool isMute);

}  // namespace OndrixUtils
}  // namespace torvik
