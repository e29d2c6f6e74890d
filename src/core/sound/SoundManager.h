// Two sound channels, one for music and one for effects, worked through the bus. They share nothing with the
// named sound effects of Sounds.h, and nothing about them is saved.
#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"

namespace torvik {

struct SoundConf {
    std::string ToString() const;

    std::string soundName;
    // These three are for effects only.
    float volume = 1;
    float delay = 0;
    Callback<const std::string&> onComplete;
};

namespace Sound {

class ISoundPlayer : public Object {
public:
    explicit ISoundPlayer(Ref<AudioSource> speaker) : speaker_(std::move(speaker)) {}

    virtual void Play(const SoundConf& conf) = 0;
    void Mute() const { speaker_->SetMuted(true); }
    void Unmute() const { speaker_->SetMuted(false); }

protected:
    AudioSource& Speaker() const { return speaker_; }

private:
    Ref<AudioSource> speaker_;
};

class BgmPlayer final : public ISoundPlayer {
public:
    explicit BgmPlayer(Ref<AudioSource> speaker);

    void Play(const SoundConf& conf) override;
    // Drops the clip, so there is nothing to resume.
    void Pause() const { Speaker().SetClip({}); }
};

// Its effects overlap.
class SfxPlayer final : public ISoundPlayer {
public:
    explicit SfxPlayer(Ref<AudioSource> speaker);

    void Play(const SoundConf& conf) override;

private:
    Task<> PlayThrough(SoundConf conf) const;
};

class SoundManager final : public Component {
public:
    // A clip that the music speaker already holds plays from the start.
    struct Speakers {
        Ref<AudioSource> music;
        Ref<AudioSource> effects;
    };

    explicit SoundManager(Speakers speakers) : speakers_(std::move(speakers)) {}

    float MasterVolume() const { return speakers_.music->Volume(); }
    void SetMasterVolume(float volume) const;
    static void PlaySfxOnClick();

private:
    void OnStarted() override;

    Speakers speakers_;
    std::optional<BgmPlayer> bgmPlayer_;
    std::optional<SfxPlayer> sfxPlayer_;
};

}  // namespace Sound
}  // namespace torvik
