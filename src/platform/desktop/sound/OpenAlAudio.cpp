#include "platform/desktop/sound/OpenAlAudio.h"

#include <al.h>
#include <alc.h>
#include <alext.h>
#include <efx.h>
#include <malloc.h>

#include "platform/desktop/sound/Synthesizer.h"
#include "support/Log.h"

namespace torvik::desktop {

// The device, and the buffers made on it.
class OpenAlAudio::Output {
public:
    Output() : device_(alcOpenDevice(nullptr), alcCloseDevice), context_(nullptr, alcDestroyContext) {
        // Room for effects, which the game does not use, would cost megabytes.
        constexpr std::array<ALCint, 3> kAttributes{ALC_MAX_AUXILIARY_SENDS, 0, 0};
        if (device_) context_.reset(alcCreateContext(device_.get(), kAttributes.data()));
        if (context_) alcMakeContextCurrent(context_.get());
    }
    ~Output() {
        if (!context_) return;
        alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
        alcMakeContextCurrent(nullptr);
    }

    bool IsOpen() const { return context_ != nullptr; }

    // A device that is merely muted goes on mixing.
    void SetRunning(bool runs) {
        alListenerf(AL_GAIN, runs ? 1 : 0);
        void* command = alcGetProcAddress(device_.get(), runs ? "alcDeviceResumeSOFT" : "alcDevicePauseSOFT");
        if (command) reinterpret_cast<LPALCDEVICEPAUSESOFT>(command)(device_.get());
    }

    ALuint Upload(const std::vector<std::int16_t>& samples) {
        ALuint& buffer = buffers_.emplace_back();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), kSampleRate);
        return buffer;
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_;
    std::vector<ALuint> buffers_;
};

class OpenAlAudio::Source final : public Voice {
public:
    Source(OpenAlAudio& owner, const Clip& clip) : owner_(owner), clip_(clip) {
        owner_.sources_.push_back(this);
        Attach();
    }
    ~Source() override {
        std::erase(owner_.sources_, this);
        if (source_ != 0) alDeleteSources(1, &source_);
    }

    // Takes its clip if that has become ready, and catches up with what was asked meanwhile.
    void Attach() {
        if (source_ != 0 || clip_.buffer == 0) return;
        alGenSources(1, &source_);
        if (source_ == 0) return;
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_.buffer));
        ApplySettings();
        if (earlyState_ != AL_STOPPED) alSourcePlay(source_);
        if (earlyState_ == AL_PAUSED) alSourcePause(source_);
    }

    void SkipUnlessLooping() {
        if (!loops_ && State() == AL_PLAYING) Stop();
    }

    void Play() override { Enter(AL_PLAYING, alSourceRewind, alSourcePlay); }
    void Stop() override { Enter(AL_STOPPED, alSourceStop); }
    void SetPaused(bool paused) override {
        if (paused && State() == AL_PLAYING) Enter(AL_PAUSED, alSourcePause);
        if (!paused && State() == AL_PAUSED) Enter(AL_PLAYING, alSourcePlay);
    }
    void SetLooping(bool loops) override { Change(loops_, loops); }
    void SetPitch(float pitch) override { Change(pitch_, pitch); }
    void SetGain(float gain) override { Change(gain_, gain); }

private:
    ALint State() const {
        ALint state = earlyState_;
        if (source_ != 0) alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state;
    }

    void Enter(ALint state, auto... commands) {
        earlyState_ = state;
        if (source_ != 0) (commands(source_), ...);
    }

    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value && source_ != 0) ApplySettings();
    }

    void ApplySettings() const {
        alSourcei(source_, AL_LOOPING, loops_ ? AL_TRUE : AL_FALSE);
        alSourcef(source_, AL_PITCH, pitch_);
        alSourcef(source_, AL_GAIN, gain_);
    }

    OpenAlAudio& owner_;
    const Clip& clip_;
    ALuint source_ = 0;
    ALint earlyState_ = AL_STOPPED;
    bool loops_ = false;
    float pitch_ = 1;
    float gain_ = 1;
};

OpenAlAudio::OpenAlAudio(const std::filesystem::path& recipeFolder) {
    for (auto& [name, recipe] : LoadRecipes(recipeFolder)) clips_[name].recipe = std::move(recipe);
    thread_ = std::jthread([this](const std::stop_token& stop) { Prepare(stop); });
}

OpenAlAudio::~OpenAlAudio() = default;

std::unique_ptr<Voice> OpenAlAudio::MakeVoice(std::string_view clip) {
    const auto found = clips_.find(clip);
    return found == clips_.end() ? nullptr : std::make_unique<Source>(*this, found->second);
}

float OpenAlAudio::ClipSeconds(std::string_view clip) const {
    const auto found = clips_.find(clip);
    return found == clips_.end() ? 0 : found->second.recipe.Seconds();
}

void OpenAlAudio::Update(bool isAudible) {
    if (!isOpen_) return;
    for (Source* source : sources_) {
        source->Attach();
        // Otherwise all that was played unheard would sound at once on the window's return.
        if (!isAudible_) source->SkipUnlessLooping();
    }
    if (std::exchange(isAudible_, isAudible) != isAudible) output_->SetRunning(isAudible);
}

void OpenAlAudio::Prepare(const std::stop_token& stop) {
    output_ = std::make_unique<Output>();
    if (!output_->IsOpen()) return Log::Warning("There is no sound device, so the game is silent.");
    isOpen_ = true;

    // The music takes as long as all the effects together, so it goes last.
    std::vector<Clip*> shortestFirst;
    for (auto& [name, clip] : clips_) shortestFirst.push_back(&clip);
    std::ranges::sort(shortestFirst, {}, [](const Clip* clip) { return clip->recipe.Seconds(); });
    for (Clip* clip : shortestFirst) {
        if (stop.stop_requested()) return;
        clip->buffer = output_->Upload(Synthesize(clip->recipe));
    }
#ifdef __GLIBC__
    // Nothing else would reuse this thread's scratch memory.
    malloc_trim(0);
#endif
}

}  // namespace torvik::desktop
