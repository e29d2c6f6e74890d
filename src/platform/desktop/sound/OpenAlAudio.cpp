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
        // Room for effects, which the game does not use, would cost megabytes. The sounds are made with their
        // peaks at 0.44 of full scale at most and the music's at 0.17, so the mix keeps its own headroom: the
        // limiter, a logarithm and an exponential for every sample, was most of the idle mixer's work.
        constexpr std::array<ALCint, 5> kAttributes{ALC_MAX_AUXILIARY_SENDS, 0, ALC_OUTPUT_LIMITER_SOFT,
                                                    ALC_FALSE, 0};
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

namespace {

// Longer than any effect: held whole, the music alone would take megabytes.
constexpr float kStreamedSeconds = 5;
// About a second ahead, more than a slow frame takes.
constexpr ALsizei kFeedBuffers = 8;
constexpr std::size_t kFeedSamples = 4096;

}  // namespace

// A long clip, made a piece at a time into a few buffers that the source plays in turn.
class OpenAlAudio::Feed {
public:
    explicit Feed(const SampleStream& stream) : stream_(stream) {
        alGenBuffers(kFeedBuffers, buffers_.data());
    }
    Feed(const Feed&) = delete;
    Feed& operator=(const Feed&) = delete;
    // After its source.
    ~Feed() { alDeleteBuffers(kFeedBuffers, buffers_.data()); }

    // Stops the source and queues the beginning.
    void Restart(ALuint source, bool loops) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        stream_.Rewind();
        for (const ALuint buffer : buffers_) Queue(source, buffer, loops);
    }

    // Refills the buffers it has played. Says whether it ran dry while there was more to play.
    bool TopUp(ALuint source, bool loops) {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        if (played == 0) return false;
        ALint queued = 0;
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        const bool ranDry = played == queued;
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            Queue(source, buffer, loops);
        }
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        return ranDry && queued > 0;
    }

private:
    void Queue(ALuint source, ALuint buffer, bool loops) {
        const std::size_t count = stream_.Read(piece_, loops);
        if (count == 0) return;
        alBufferData(buffer, AL_FORMAT_MONO16, piece_.data(),
                     static_cast<ALsizei>(std::span(piece_).first(count).size_bytes()), kSampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    SampleStream stream_;
    std::array<ALuint, kFeedBuffers> buffers_{};
    std::array<std::int16_t, kFeedSamples> piece_{};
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
        if (source_ != 0 || !clip_.isReady) return;
        alGenSources(1, &source_);
        if (source_ == 0) return;
        if (clip_.stream) {
            feed_.emplace(*clip_.stream);
            feed_->Restart(source_, loops_);
        } else {
            alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_.buffer));
        }
        ApplySettings();
        if (earlyState_ != AL_STOPPED) alSourcePlay(source_);
        if (earlyState_ == AL_PAUSED) alSourcePause(source_);
    }

    // Once a frame. A feed that ran dry, after a frame slower than its buffers are long, plays on.
    void TopUp() {
        if (!feed_ || earlyState_ == AL_STOPPED) return;
        if (feed_->TopUp(source_, loops_) && earlyState_ == AL_PLAYING) alSourcePlay(source_);
    }

    void SkipUnlessLooping() {
        if (!loops_ && State() == AL_PLAYING) Stop();
    }

    void Play() override {
        if (feed_)
            return Enter(AL_PLAYING, [this](ALuint source) { feed_->Restart(source, loops_); }, alSourcePlay);
        Enter(AL_PLAYING, alSourceRewind, alSourcePlay);
    }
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
        // A feed loops by going round its clip again, not its buffers.
        alSourcei(source_, AL_LOOPING, loops_ && !feed_ ? AL_TRUE : AL_FALSE);
        alSourcef(source_, AL_PITCH, pitch_);
        alSourcef(source_, AL_GAIN, gain_);
    }

    OpenAlAudio& owner_;
    const Clip& clip_;
    ALuint source_ = 0;
    std::optional<Feed> feed_;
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
        source->TopUp();
        // Otherwise all that was played unheard would sound at once on the window's return.
        if (!isAudible_) source->SkipUnlessLooping();
    }
    if (std::exchange(isAudible_, isAudible) != isAudible) output_->SetRunning(isAudible);
}

void OpenAlAudio::Prepare(const std::stop_token& stop) {
    output_ = std::make_unique<Output>();
    if (!output_->IsOpen()) return Log::Warning("There is no sound device, so the game is silent.");
    isOpen_ = true;

    // The music takes longer than all the effects together, so it goes last.
    std::vector<Clip*> shortestFirst;
    for (auto& [name, clip] : clips_) shortestFirst.push_back(&clip);
    std::ranges::sort(shortestFirst, {}, [](const Clip* clip) { return clip->recipe.Seconds(); });
    for (Clip* clip : shortestFirst) {
        if (stop.stop_requested()) return;
        if (clip->recipe.Seconds() > kStreamedSeconds) {
            clip->stream.emplace(clip->recipe);
        } else {
            clip->buffer = output_->Upload(Synthesize(clip->recipe));
        }
        clip->isReady = true;
    }
#ifdef __GLIBC__
    // Nothing else would reuse this thread's scratch memory.
    malloc_trim(0);
#endif
}

}  // namespace torvik::desktop
