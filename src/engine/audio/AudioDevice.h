// What the engine needs of a sound card. A voice plays one clip; many voices sound together.
#pragma once

#include <memory>
#include <string_view>

namespace torvik {

class Voice {
public:
    virtual ~Voice() = default;
    // From the beginning, even if it is playing.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // Pausing affects only a playing voice, and resuming only a paused one.
    virtual void SetPaused(bool paused) = 0;
    virtual void SetLooping(bool loops) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetGain(float gain) = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Null for a clip it does not have.
    virtual std::unique_ptr<Voice> MakeVoice(std::string_view clip) = 0;
    // Zero for a clip it does not have.
    virtual float ClipSeconds(std::string_view /*clip*/) const { return 0; }
};

}  // namespace torvik
