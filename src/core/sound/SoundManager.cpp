/*
 * Plays music and effects on two speakers in answer to events. When SoundManager starts it creates
 * a player for each speaker, and the players subscribe their own handlers, so these sound events
 * reach them only from then on. Music sets the speaker's clip, while each effect runs as a task of
 * its own.
 */
#include "core/sound/SoundManager.h"

#include <fmt/format.h>

#include "core/EventsModel.h"
#include "core/Logger.h"
#include "support/Log.h"

namespace torvik {

std::string SoundConf::ToString() const {
    return fmt::format("name={} :: volume={} :: delay={} :: callback={}", soundName, volume, delay,
                       Logger::NameOf(static_cast<bool>(onComplete)));
}

namespace Sound {

BgmPlayer::BgmPlayer(Ref<AudioSource> speaker) : ISoundPlayer(std::move(speaker)) {
    EventsModel::PLAY_BGM.Subscribe(this, &BgmPlayer::Play);
    EventsModel::PAUSE_BGM.Subscribe(this, &BgmPlayer::Pause);
    EventsModel::MUTE_BGM.Subscribe(this, &BgmPlayer::Mute);
    EventsModel::UNMUTE_BGM.Subscribe(this, &BgmPlayer::Unmute);
}

void BgmPlayer::Play(const SoundConf& conf) {
    // The clip must be set before Play(), or the speaker would start with the one it had.
    Speaker().SetClip(conf.soundName);
    Speaker().Play();
    Log::Info(fmt::format("BgmPlayer :: Playing :: {} :: length={}", conf.ToString(),
                          AudioSource::ClipSeconds(conf.soundName)));
}

SfxPlayer::SfxPlayer(Ref<AudioSource> speaker) : ISoundPlayer(std::move(speaker)) {
    EventsModel::PLAY_SFX.Subscribe(this, &SfxPlayer::Play);
    EventsModel::MUTE_SFX.Subscribe(this, &SfxPlayer::Mute);
    EventsModel::UNMUTE_SFX.Subscribe(this, &SfxPlayer::Unmute);
}

void SfxPlayer::Play(const SoundConf& conf) {
    Run(PlayThrough(conf));
    Log::Info(
        fmt::format("Playing :: {} :: length={}", conf.ToString(), AudioSource::ClipSeconds(conf.soundName)));
}

// Takes conf by value, since the task outlives the call to Play and a reference could dangle after
// the first wait.
Task<> SfxPlayer::PlayThrough(SoundConf conf) const {
    if (conf.delay > 0) co_await Seconds(conf.delay);
    // A volume of 1.5 plays as 1, and a negative one as 0.
    Speaker().PlayOneShot(conf.soundName, Clamp01(conf.volume));
    // The callback waits for the clip's length: with a delay of 0.5 and a clip of 2 seconds it
    // runs about 2.5 seconds after the request.
    co_await Seconds(AudioSource::ClipSeconds(conf.soundName));
    conf.onComplete(conf.soundName);
}

void SoundManager::OnStarted() {
    bgmPlayer_.emplace(speakers_.music);
    sfxPlayer_.emplace(speakers_.effects);
    speakers_.music->Play();
}

void SoundManager::SetMasterVolume(float volume) const {
    speakers_.music->SetVolume(volume);
    speakers_.effects->SetVolume(volume);
}

void SoundManager::PlaySfxOnClick() {
    // Raises the event instead of using sfxPlayer_, which is empty until OnStarted.
    EventsModel::PLAY_SFX.Raise({.soundName = "New_Sounds/DefaultClickSound"});
}

}  // namespace Sound
}  // namespace torvik
