/*
 * Plays one main clip through a voice made on first use, and one-shots through voices of their
 * own. Setters store their value and ApplySettings passes it to the voices, so a setting made
 * before the first Play still takes effect.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Devices.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Time.h"

namespace torvik {

void AudioSource::SetClip(std::string clip) {
    Stop();
    // Play reuses an existing voice, so without this the old clip would sound again.
    voice_.reset();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    AudioDevice* device = ProcessState<Devices>().audio;
    // If no voice could be made, the next Play tries again.
    if (!voice_ && device) voice_ = device->MakeVoice(clip_);
    ApplySettings();
    if (voice_) voice_->Play();
}

void AudioSource::Stop() {
    if (voice_) voice_->Stop();
}

void AudioSource::SetPaused(bool paused) {
    if (voice_) voice_->SetPaused(paused);
}

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    // Finished one-shots are dropped only here, when another is requested.
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.endTime < Time::RealNow(); });
    AudioDevice* device = ProcessState<Devices>().audio;
    auto voice = device ? device->MakeVoice(clip) : nullptr;
    if (!voice) return;
    oneShots_.push_back({std::move(voice), volumeScale, Time::RealNow() + ClipSeconds(clip)});
    // The new voice gets its gain before it starts to sound.
    ApplySettings();
    oneShots_.back().voice->Play();
}

float AudioSource::ClipSeconds(std::string_view clip) {
    const AudioDevice* device = ProcessState<Devices>().audio;
    return device ? device->ClipSeconds(clip) : 0;
}

void AudioSource::SetLooping(bool loops) {
    loops_ = loops;
    ApplySettings();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    ApplySettings();
}

void AudioSource::ApplySettings() {
    // A volume of 0.5 and a scale of 0.8 give a gain of 0.4. Muting leaves the stored volume
    // alone, so unmuting restores it. Looping and pitch apply to the main voice only.
    for (const OneShot& shot : oneShots_) shot.voice->SetGain(muted_ ? 0 : volume_ * shot.volumeScale);
    if (!voice_) return;
    voice_->SetLooping(loops_);
    voice_->SetPitch(pitch_);
    voice_->SetGain(muted_ ? 0 : volume_);
}

}  // namespace torvik
