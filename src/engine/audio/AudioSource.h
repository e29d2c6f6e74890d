#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace torvik {

// Plays one named clip. Without a sound device, or for an unknown clip, it is silent.
class AudioSource final : public Component {
public:
    explicit AudioSource(std::string clip = {}) : clip_(std::move(clip)) {}

    const std::string& Clip() const { return clip_; }
    // Stops the clip it had.
    void SetClip(std::string clip);

    void Play();
    void Stop();
    void SetPaused(bool paused);
    // Plays any clip once, over whatever else is sounding, at this source's volume times `volumeScale`.
    void PlayOneShot(std::string_view clip, float volumeScale);
    static float ClipSeconds(std::string_view clip);

    bool IsLooping() const { return loops_; }
    void SetLooping(bool loops);
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    float Volume() const { return volume_; }
    void SetVolume(float volume);

private:
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float volumeScale = 1;
        double endTime = 0;
    };

    void ApplySettings();

    std::string clip_;
    std::unique_ptr<Voice> voice_;
    std::vector<OneShot> oneShots_;
    bool loops_ = false;
    bool muted_ = false;
    float pitch_ = 1;
    float volume_ = 1;
};

}  // namespace torvik
