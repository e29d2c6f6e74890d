#include "platform/desktop/sound/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace torvik::desktop {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = kSampleRate;
// In turns a sample. Partials above it are shrill, and would soon fold back as false notes.
constexpr float kHighestPitch = 0.4F;
constexpr float kInaudible = 1e-4F;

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

// One note as it is being made. Pitches are in turns a sample.
class Tone {
public:
    Tone(const Part& part, const Note& note)
        : samples_(Samples(note.length + part.instrument.release)),
          held_(Samples(note.length)),
          pitch_(note.hertz / kRate),
          slide_(std::exp2(part.glide / 12 / static_cast<float>(held_ + 1))) {}

    void AddPartial(float ratio, float gain, float decaySeconds) {
        const float decay = DecayPerSample(decaySeconds);
        float pitch = pitch_ * ratio;
        float phase = 0;
        for (std::size_t i = 0; i < samples_.size() && gain > kInaudible && pitch < kHighestPitch; ++i) {
            samples_[i] += gain * Sine(phase);
            if ((phase += pitch) >= 1) phase -= 1;
            if (i < held_) pitch *= slide_;
            gain *= decay;
        }
    }

    // Through a state-variable filter, which is stable only well below the sample rate.
    void AddNoise(float gain, float decaySeconds, std::minstd_rand& chance) {
        const float decay = DecayPerSample(decaySeconds);
        float pitch = pitch_;
        float low = 0;
        float band = 0;
        for (std::size_t i = 0; i < samples_.size() && gain > kInaudible; ++i) {
            const float tuning = std::min(2 * kPi * pitch, 1.0F);
            const float white = static_cast<float>(chance()) / static_cast<float>(chance.max()) * 2 - 1;
            low += tuning * band;
            band += tuning * (white - low - 0.6F * band);
            samples_[i] += gain * band / std::sqrt(tuning);
            if (i < held_) pitch *= slide_;
            gain *= decay;
        }
    }

    // It starts and ends at silence, so it never clicks.
    void MixInto(std::vector<float>& mix, std::size_t at, const Instrument& instrument, float gain) const {
        const float rise = 1 / (instrument.attack * kRate);
        const float fall = 1 / (instrument.release * kRate);
        at %= mix.size();
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            const auto left = static_cast<float>(samples_.size() - i);
            mix[at] += gain * samples_[i] * Smooth(static_cast<float>(i) * rise) * Smooth(left * fall);
            if (++at == mix.size()) at = 0;
        }
    }

private:
    std::vector<float> samples_;
    std::size_t held_;
    float pitch_;
    float slide_;
};

std::vector<float> MixParts(const Recipe& recipe) {
    std::vector<float> mix(std::max<std::size_t>(1, Samples(recipe.Seconds())));
    std::minstd_rand chance;
    for (const Part& part : recipe.parts) {
        for (const Note& note : part.notes) {
            Tone tone(part, note);
            for (const auto& [ratio, gain, decay] : part.instrument.partials)
                tone.AddPartial(ratio, gain, decay);
            tone.AddNoise(part.instrument.noise[0], part.instrument.noise[1], chance);
            tone.MixInto(mix, Samples(note.start), part.instrument, part.gain);
        }
    }
    return mix;
}

// Wraps round the end, which is silence in a sound that does not loop. Working backwards spares a second copy
// of the music.
void AddEcho(std::vector<float>& mix, float strength) {
    const auto reach = static_cast<std::ptrdiff_t>(std::min(Samples(kEchoSeconds), mix.size()));
    const std::vector<float> dryEnd(mix.end() - reach, mix.end());
    for (std::ptrdiff_t i = std::ssize(mix) - 1; i >= 0; --i) {
        float echo = 0;
        for (const auto& [share, gain] : kReflections) {
            const std::ptrdiff_t from = i - static_cast<std::ptrdiff_t>(share * static_cast<float>(reach));
            echo += gain * (from >= 0 ? mix[from] : dryEnd[reach + from]);
        }
        mix[i] += echo * strength;
    }
}

}  // namespace

std::vector<std::int16_t> Synthesize(const Recipe& recipe) {
    std::vector<float> mix = MixParts(recipe);
    if (recipe.echo > 0) AddEcho(mix, recipe.echo);

    float loudest = kInaudible;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    const float level =
        std::clamp(recipe.peak, 0.0F, 1.0F) / loudest * std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [&](float sample) { return static_cast<std::int16_t>(sample * level); });
    return samples;
}

}  // namespace torvik::desktop
