#include "platform/desktop/sound/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <tuple>

namespace torvik::desktop {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = kSampleRate;
// In turns a sample. Partials above it are shrill, and would soon fold back as false notes.
constexpr float kHighestPitch = 0.4F;
constexpr float kInaudible = 1e-4F;
// A streamed sound is made this many samples at a time.
constexpr std::size_t kPiece = 4096;

// The delay of each reflection, as a share of the longest, and its strength.
constexpr std::array<std::pair<float, float>, 4> kReflections{
    {{0.19F, 1}, {0.43F, 0.7F}, {0.71F, 0.4F}, {1, 0.2F}}};

std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * kRate)));
}

float DecayPerSample(float seconds) {
    return std::exp(-1 / (seconds * kRate));
}

// For 0 <= turns < 1. A corrected parabola: within a thousandth of a sine, at a fraction of the cost.
float Sine(float turns) {
    const float x = 1 - 2 * turns;
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775F + 0.225F * std::abs(parabola));
}

float Smooth(float share) {
    const float t = std::clamp(share, 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

// How many samples a partial or a noise that falls by `decay` a sample is heard for, of at most `samples`.
std::size_t HeardFor(float gain, float decay, std::size_t samples) {
    std::size_t i = 0;
    for (; i < samples && gain > kInaudible; ++i) gain *= decay;
    return i;
}

}  // namespace

// One note as it is being made, a piece at a time. Pitches are in turns a sample.
class SampleStream::Tone {
public:
    Tone(const Part& part, const Note& note, std::minstd_rand chance)
        : length_(Samples(note.length + part.instrument.release)),
          held_(Samples(note.length)),
          slide_(std::exp2(part.glide / 12 / static_cast<float>(held_ + 1))),
          rise_(1 / (part.instrument.attack * kRate)),
          fall_(1 / (part.instrument.release * kRate)),
          gain_(part.gain),
          noise_{.pitch = note.hertz / kRate,
                 .gain = part.instrument.noise[0],
                 .decay = DecayPerSample(part.instrument.noise[1]),
                 .samples =
                     HeardFor(part.instrument.noise[0], DecayPerSample(part.instrument.noise[1]), length_),
                 .chance = chance} {
        for (const auto& [ratio, gain, decay] : part.instrument.partials)
            partials_.push_back(
                {.pitch = noise_.pitch * ratio, .gain = gain, .decay = DecayPerSample(decay)});
    }

    std::size_t Length() const { return length_; }
    // How many random numbers its noise draws.
    std::size_t NoiseSamples() const { return noise_.samples; }
    bool IsOver() const { return next_ == length_; }

    // Adds its next samples to `mix`, as many as fit, and says how many. It starts and ends at silence, so it
    // never clicks; `scratch` is at least as long as `mix`.
    std::size_t MixNext(std::span<float> mix, std::span<float> scratch) {
        const std::size_t count = std::min(mix.size(), length_ - next_);
        const std::span<float> own = scratch.first(count);
        std::ranges::fill(own, 0.0F);
        for (Partial& partial : partials_) {
            if (partial.isHeard) AddPartial(partial, own);
        }
        AddNoise(own);
        const auto [length, gain, rise, fall] = std::tuple(length_, gain_, rise_, fall_);
        for (std::size_t k = 0, i = next_; k < count; ++k, ++i) {
            const auto left = static_cast<float>(length - i);
            mix[k] += gain * own[k] * Smooth(static_cast<float>(i) * rise) * Smooth(left * fall);
        }
        next_ += count;
        return count;
    }

private:
    struct Partial {
        float phase = 0;
        float pitch;
        float gain;
        float decay;
        bool isHeard = true;
    };
    // Through a state-variable filter, which is stable only well below the sample rate.
    struct Noise {
        float pitch;
        float gain;
        float decay;
        std::size_t samples;
        std::minstd_rand chance;
        float low = 0;
        float band = 0;
    };

    // On copies, which the compiler can keep in registers while it writes samples.
    void AddPartial(Partial& partial, std::span<float> own) const {
        auto [phase, pitch, gain, decay, isHeard] = partial;
        std::size_t k = 0;
        for (; k < own.size() && gain > kInaudible && pitch < kHighestPitch; ++k) {
            own[k] += gain * Sine(phase);
            if ((phase += pitch) >= 1) phase -= 1;
            if (next_ + k < held_) pitch *= slide_;
            gain *= decay;
        }
        partial = {phase, pitch, gain, decay, isHeard && k == own.size()};
    }

    void AddNoise(std::span<float> own) {
        Noise noise = noise_;
        const std::size_t end = std::min(own.size(), noise.samples - std::min(noise.samples, next_));
        for (std::size_t k = 0; k < end; ++k) {
            const float tuning = std::min(2 * kPi * noise.pitch, 1.0F);
            const float white =
                static_cast<float>(noise.chance()) / static_cast<float>(noise.chance.max()) * 2 - 1;
            noise.low += tuning * noise.band;
            noise.band += tuning * (white - noise.low - 0.6F * noise.band);
            own[k] += noise.gain * noise.band / std::sqrt(tuning);
            if (next_ + k < held_) noise.pitch *= slide_;
            noise.gain *= noise.decay;
        }
        noise_ = noise;
    }

    std::size_t length_;
    std::size_t held_;
    float slide_;
    float rise_;
    float fall_;
    float gain_;
    std::vector<Partial> partials_;
    Noise noise_;
    std::size_t next_ = 0;
};

struct SampleStream::Sounding {
    std::size_t order;
    // Where its next sample goes.
    std::size_t at;
    Tone tone;
};

SampleStream::SampleStream(const Recipe& recipe)
    : recipe_(&recipe), length_(std::max<std::size_t>(1, Samples(recipe.Seconds()))), scratch_(kPiece) {
    // The noise of each note goes on drawing where the note before left off.
    if (recipe.echo > 0) echoReach_ = std::min(Samples(kEchoSeconds), length_);
    // What rings on into the echo's reach of the end is heard again at the start, perhaps more than once
    // round.
    std::size_t reach = echoReach_;
    std::minstd_rand chance;
    for (std::size_t part = 0; part < recipe.parts.size(); ++part) {
        const std::vector<Note>& notes = recipe.parts[part].notes;
        for (std::size_t note = 0; note < notes.size(); ++note) {
            const Tone tone(recipe.parts[part], notes[note], chance);
            starts_.push_back({Samples(notes[note].start) % length_, starts_.size(), part, note, chance});
            reach = std::max(reach, starts_.back().sample + tone.Length() + echoReach_);
            chance.discard(tone.NoiseSamples());
        }
    }
    std::ranges::stable_sort(starts_, {}, &Start::sample);
    dry_.assign(echoReach_ + kPiece, 0);

    // Going round from silence leaves sounding what rings past the end, and the end before the start.
    for (std::size_t round = 1; round * length_ < reach; ++round) Mix(length_, [](std::size_t, float) {});
    soundingAtStart_ = sounding_;
    endBeforeStart_.assign(dry_.begin(), dry_.begin() + static_cast<std::ptrdiff_t>(echoReach_));
    float loudest = kInaudible;
    Mix(length_, [&](std::size_t, float sample) { loudest = std::max(loudest, std::abs(sample)); });
    level_ = std::clamp(recipe.peak, 0.0F, 1.0F) / loudest * std::numeric_limits<std::int16_t>::max();
    Rewind();
}

SampleStream::SampleStream(const SampleStream&) = default;
SampleStream& SampleStream::operator=(const SampleStream&) = default;
SampleStream::SampleStream(SampleStream&&) noexcept = default;
SampleStream& SampleStream::operator=(SampleStream&&) noexcept = default;
SampleStream::~SampleStream() = default;

std::size_t SampleStream::Read(std::span<std::int16_t> out, bool loops) {
    const std::size_t count = loops ? out.size() : std::min(out.size(), length_ - std::min(length_, played_));
    Mix(count, [&](std::size_t k, float sample) { out[k] = static_cast<std::int16_t>(sample * level_); });
    played_ += count;
    return count;
}

void SampleStream::Rewind() {
    position_ = 0;
    nextStart_ = 0;
    played_ = 0;
    sounding_ = soundingAtStart_;
    std::ranges::copy(endBeforeStart_, dry_.begin());
}

// The echo wraps round the end, which is silence in a sound that does not loop.
void SampleStream::Mix(std::size_t count, auto take) {
    const auto reach = static_cast<float>(echoReach_);
    for (std::size_t done = 0; done < count;) {
        const std::size_t piece = std::min({kPiece, count - done, length_ - position_});
        const std::span<float> dry = std::span(dry_).subspan(echoReach_, piece);
        std::ranges::fill(dry, 0.0F);
        MixDry(dry);
        for (std::size_t k = 0; k < piece; ++k) {
            float sample = dry[k];
            if (echoReach_ > 0) {
                float echo = 0;
                for (const auto& [share, gain] : kReflections)
                    echo += gain * dry_[echoReach_ + k - static_cast<std::size_t>(share * reach)];
                sample += echo * recipe_->echo;
            }
            take(done + k, sample);
        }
        std::copy_n(dry_.begin() + static_cast<std::ptrdiff_t>(piece), echoReach_, dry_.begin());
        done += piece;
    }
}

// Notes add up in the recipe's order, whenever they start.
void SampleStream::MixDry(std::span<float> dry) {
    const std::size_t end = position_ + dry.size();
    for (; nextStart_ < starts_.size() && starts_[nextStart_].sample < end; ++nextStart_) {
        const Start& start = starts_[nextStart_];
        const Part& part = recipe_->parts[start.part];
        const auto later = std::ranges::lower_bound(sounding_, start.order, {}, &Sounding::order);
        sounding_.insert(later,
                         {start.order, start.sample, Tone(part, part.notes[start.note], start.chance)});
    }
    for (Sounding& sounding : sounding_)
        sounding.at += sounding.tone.MixNext(dry.subspan(sounding.at - position_), scratch_);
    std::erase_if(sounding_, [](const Sounding& sounding) { return sounding.tone.IsOver(); });
    position_ = end;
    if (position_ < length_) return;
    position_ = 0;
    nextStart_ = 0;
    for (Sounding& sounding : sounding_) sounding.at = 0;
}

std::vector<std::int16_t> Synthesize(const Recipe& recipe) {
    SampleStream stream(recipe);
    std::vector<std::int16_t> samples(stream.Length());
    stream.Read(samples, false);
    return samples;
}

}  // namespace torvik::desktop
