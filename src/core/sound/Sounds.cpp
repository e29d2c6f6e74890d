/*
 * Plays, stops, mutes and pauses audio sources that are held in one process-wide registry and
 * found by node name. InitSoundSystem fills it from the holder's children and then applies the
 * saved mute state; later calls walk the same list after dropping the references that are no
 * longer set. The registry also holds the pause causes as bits, and PauseGame reaches the audio
 * only when the first cause arrives or the last one ends.
 */
#include "core/sound/Sounds.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Logger.h"
#include "core/saving/SaverKeysConstants.h"
#include "core/saving/SystemProgressSaver.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "support/Log.h"

namespace torvik::OndrixUtils {
namespace {

constexpr float kLowestPitch = 0.85F;
constexpr float kHighestPitch = 1.2F;

struct SoundRegistry {
    std::vector<Ref<AudioSource>> arrListAudioSources;
    bool isSFXMuted = false;
    // One bit per PauseCause.
    unsigned pauseCauses = 0;
};

SoundRegistry& Registry() {
    return ProcessState<SoundRegistry>();
}

const std::vector<Ref<AudioSource>>& Sources() {
    auto& sources = Registry().arrListAudioSources;
    // Every walk starts with this sweep, which is why callers dereference the entries without a
    // check. It changes the list itself, so calling it in the middle of another walk can
    // invalidate that walk's iterators.
    std::erase_if(sources, [](const auto& source) { return !source; });
    return sources;
}

const std::string& NameOf(const Ref<AudioSource>& source) {
    return source->GetNode().Name();
}

}  // namespace

void InitSoundSystem(Node& holder) {
    const bool isMuted = SystemProgressSaver::LoadIntData(SaverKeysConstants::sfx_muted_state, 0) == 1;
    Log::Info(fmt::format("InitSoundSystem :: isMuted = {}", Logger::NameOf(isMuted)));
    Logger::PrintFlowLog("InitSoundSystem :: SoundSystem initialized");
    for (const Ref<Node>& child : holder.Children()) AddSoundFX(*child->Get<AudioSource>());
    // Must follow the loop above, because it reaches only sources that are already registered. It
    // also saves the value just loaded once more.
    MuteUnMuteAllSFX(isMuted);
    Scenes::KeepAcrossLoads(holder);
}

void AddSoundFX(AudioSource& source) {
    Registry().arrListAudioSources.emplace_back(source);
}

void PlaySoundFX(std::string_view name, bool loop, bool randomizePitch) {
    Log::Info(fmt::format("Sounds :: Playing : {}", name));
    for (const auto& source : Sources()) {
        if (NameOf(source) != name) continue;
        source->SetLooping(loop);
        if (randomizePitch) source->SetPitch(Random::Cosmetic(kLowestPitch, kHighestPitch));
        // AddSoundFX does not apply the mute switch, so a source registered after the last change
        // gets it here, before it is heard.
        if (isSFXMuted()) source->SetMuted(true);
        source->Play();
    }
}

void StopSoundFX(std::string_view name) {
    const auto& sources = Sources();
    if (const auto found = std::ranges::find(sources, name, NameOf); found != sources.end()) (*found)->Stop();
}

void StopAllSoundFX(bool isRecordBreak, const std::vector<std::string>& toIgnore) {
    Log::Info("Sounds :: StopAllSoundFX");
    for (const auto& source : Sources()) {
        if (std::ranges::find(toIgnore, NameOf(source)) == toIgnore.end()) source->Stop();
    }
    // Comes after the loop, which would otherwise stop this sound as well.
    if (isRecordBreak) PlaySoundFX("sfxRecordBreak");
}

void PlayPopupOpenSound() {
    PlaySoundFX("PopupOpen");
}

void PlayPopupCloseSound() {
    PlaySoundFX("PopupClose");
}

void PlayDefaultButtonClickSound() {
    PlaySoundFX("sfxClickClack");
}

bool isGamePaused() {
    return Registry().pauseCauses != 0;
}

void PauseGame(PauseCause cause, bool paused) {
    const bool wasPaused = isGamePaused();
    // CountIn is 1 and gives bit 2, BoosterOffer is 2 and gives bit 4. With both held the set is
    // 6; ending CountIn leaves 4, so the game stays paused. Setting a cause twice changes nothing,
    // and one call ends it.
    const unsigned bit = 1U << static_cast<unsigned>(cause);
    unsigned& causes = Registry().pauseCauses;
    causes = paused ? causes | bit : causes & ~bit;
    if (isGamePaused() == wasPaused) return;
    Log::Info(fmt::format("OndrixUtils :: PauseGame :: from {}",
                          wasPaused ? "Pause to Resume" : "Resume to Pause"));
    PauseAudio(!wasPaused);
}

void PauseAudio(bool paused) {
    Log::Info(fmt::format("Sounds :: {} All sounds", paused ? "pausing" : "resuming"));
    for (const auto& source : Sources()) source->SetPaused(paused);
}

bool isSFXMuted() {
    return Registry().isSFXMuted;
}

void MuteUnMuteAllSFX(bool isMute) {
    Log::Info(fmt::format("Sounds :: MuteUnMuteAllSFX {}", Logger::NameOf(isMute)));
    for (const auto& source : Sources()) source->SetMuted(isMute);
    Registry().isSFXMuted = isMute;
    SystemProgressSaver::SaveData(SaverKeysConstants::sfx_muted_state, isMute ? 1 : 0);
}

}  // namespace torvik::OndrixUtils
