#include "platform/desktop/sound/Synthesizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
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

// Four partials side by side. Each lane does what a lone partial would, in the same order, so that every
// sample comes out the same.
using Floats = float __attribute__((vector_size(16)));
using Masks = std::int32_t __attribute__((vector_size(16)));
constexpr std::size_t kLanes = 4;

Floats Abs(Floats x) {
    return std::bit_cast<Floats>(std::bit_cast<Masks>(x) & std::numeric_limits<std::int32_t>::max());
}

Floats Kept(Floats x, Masks keep) {
    return std::bit_cast<Floats>(std::bit_cast<Masks>(x) & keep);
}

// For 0 <= turns < 1. A corrected parabola: within a thousandth of a sine, at a fraction of the cost.
Floats Sine(Floats turns) {
    const Floats x = 1.0F - 2.0F * turns;
    const Floats parabola = 4.0F * x * (1.0F - Abs(x));
    return parabola * (0.775F + 0.225F * Abs(parabola));
}

float Smooth(float share) {
    const float t = std::clamp(share, 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

// The first n up to `limit` at which Smooth(n * step) is one, worked out as the envelope works it out.
std::size_t FirstAtOne(float step, std::size_t limit) {
    const auto reaches = [step](std::size_t n) { return static_cast<float>(n) * step >= 1; };
    const double guess = std::ceil(1 / static_cast<double>(step));
    std::size_t n =
        guess >= 0 && guess < static_cast<double>(limit) ? static_cast<std::size_t>(guess) : limit;
    while (n > 0 && reaches(n - 1)) --n;
    while (n < limit && !reaches(n)) ++n;
    return n;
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
        // What is left would add only zeros, which change no sample.
        if (partials_.empty() && next_ >= noise_.samples) {
            next_ += count;
            return count;
        }
        const std::span<float> own = scratch.first(count);
        std::ranges::fill(own, 0.0F);
        for (std::size_t first = 0; first < partials_.size(); first += kLanes)
            AddPartials(std::span(partials_).subspan(first, std::min(kLanes, partials_.size() - first)), own);
        std::erase_if(partials_, [](const Partial& partial) { return !partial.isHeard; });
        AddNoise(own);
        AddShaped(own, mix);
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
    // Up to four partials, lane by lane. A lane out of hearing, or too high, keeps a gain of zero from then
    // on.
    struct Lanes {
        Floats phase{};
        Floats pitch{};
        Floats gain{};
        Floats decay{};
        Masks isHeard{};

        // What each adds to one sample. A term of zero changes no sum: a sum that starts at +0 is never -0.
        Floats Next(float slide) {
            isHeard &= (gain > kInaudible) & (pitch < kHighestPitch);
            gain = Kept(gain, isHeard);
            const Floats term = gain * Sine(phase);
            phase += pitch;
            phase -= Kept(Floats{} + 1.0F, phase >= 1.0F);
            pitch *= slide;
            gain *= decay;
            return term;
        }
        bool IsAnyHeard() const { return (isHeard[0] | isHeard[1] | isHeard[2] | isHeard[3]) != 0; }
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

    // A note's pitch slides while it is held; multiplying by one changes nothing after.
    float SlideAt(std::size_t k) const { return next_ + k < held_ ? slide_ : 1.0F; }

    // Each sample gets its partials' terms in their order, lane by lane, four samples at a time.
    void AddPartials(std::span<Partial> partials, std::span<float> own) const {
        Lanes lanes;
        for (std::size_t lane = 0; lane < partials.size(); ++lane) {
            const Partial& partial = partials[lane];
            lanes.phase[lane] = partial.phase;
            lanes.pitch[lane] = partial.pitch;
            lanes.gain[lane] = partial.gain;
            lanes.decay[lane] = partial.decay;
            lanes.isHeard[lane] = partial.isHeard ? -1 : 0;
        }
        std::size_t k = 0;
        for (; k + kLanes <= own.size() && lanes.IsAnyHeard(); k += kLanes) {
            const std::array terms{lanes.Next(SlideAt(k)), lanes.Next(SlideAt(k + 1)),
                                   lanes.Next(SlideAt(k + 2)), lanes.Next(SlideAt(k + 3))};
            Floats sums;
            std::memcpy(&sums, &own[k], sizeof sums);
            for (std::size_t lane = 0; lane < kLanes; ++lane)
                sums += Floats{terms[0][lane], terms[1][lane], terms[2][lane], terms[3][lane]};
            std::memcpy(&own[k], &sums, sizeof sums);
        }
        for (; k < own.size() && lanes.IsAnyHeard(); ++k) {
            const Floats terms = lanes.Next(SlideAt(k));
            for (std::size_t lane = 0; lane < kLanes; ++lane) own[k] += terms[lane];
        }
        for (std::size_t lane = 0; lane < partials.size(); ++lane) {
            partials[lane] = {.phase = lanes.phase[lane],
                              .pitch = lanes.pitch[lane],
                              .gain = lanes.gain[lane],
                              .decay = lanes.decay[lane],
                              .isHeard = lanes.isHeard[lane] != 0};
        }
    }

    void AddNoise(std::span<float> own) {
        const std::size_t end = std::min(own.size(), noise_.samples - std::min(noise_.samples, next_));
        const std::size_t held = std::min(end, held_ - std::min(held_, next_));
        if (slide_ == 1) {
            AddNoise<false>(own.first(end));
        } else {
            AddNoise<true>(own.first(held));
            AddNoise<false>(own.subspan(held, end - held));
        }
    }

    // On a copy, which the compiler can keep in registers while it writes samples. While the pitch stays, so
    // does the filter's tuning.
    template <bool kSlides>
    void AddNoise(std::span<float> own) {
        Noise noise = noise_;
        float tuning = std::min(2 * kPi * noise.pitch, 1.0F);
        float root = std::sqrt(tuning);
        for (float& sample : own) {
            if constexpr (kSlides) {
                tuning = std::min(2 * kPi * noise.pitch, 1.0F);
                root = std::sqrt(tuning);
            }
            const float white =
                static_cast<float>(noise.chance()) / static_cast<float>(noise.chance.max()) * 2 - 1;
            noise.low += tuning * noise.band;
            noise.band += tuning * (white - noise.low - 0.6F * noise.band);
            sample += noise.gain * noise.band / root;
            if constexpr (kSlides) noise.pitch *= slide_;
            noise.gain *= noise.decay;
        }
        noise_ = noise;
    }

    // The note's gain and envelope. Between the attack and the release the envelope is exactly one.
    void AddShaped(std::span<const float> own, std::span<float> mix) const {
        const std::size_t end = next_ + own.size();
        const std::size_t from = std::clamp(attacked_, next_, end);
        const std::size_t to = std::clamp(releasing_, from, end);
        Shape(own, mix, next_, from);
        for (std::size_t i = from; i < to; ++i) mix[i - next_] += gain_ * own[i - next_];
        Shape(own, mix, to, end);
    }

    void Shape(std::span<const float> own, std::span<float> mix, std::size_t from, std::size_t to) const {
        const auto [length, gain, rise, fall] = std::tuple(length_, gain_, rise_, fall_);
        for (std::size_t k = from - next_, i = from; i < to; ++k, ++i) {
            const auto left = static_cast<float>(length - i);
            mix[k] += gain * own[k] * Smooth(static_cast<float>(i) * rise) * Smooth(left * fall);
        }
    }

    std::size_t length_;
    std::size_t held_;
    float slide_;
    float rise_;
    float fall_;
    // The samples from which the attack is over, and from which the release has begun.
    std::size_t attacked_ = FirstAtOne(rise_, length_);
    std::size_t releasing_ = length_ + 1 - FirstAtOne(fall_, length_ + 1);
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
    for (std::size_t done = 0; done < count;) {
        const std::size_t piece = std::min({kPiece, count - done, length_ - position_});
        const std::span<float> dry = std::span(dry_).subspan(echoReach_, piece);
        std::ranges::fill(dry, 0.0F);
        MixDry(dry);
        const std::span<const float> wet = echoReach_ > 0 ? AddEcho(dry) : dry;
        for (std::size_t k = 0; k < piece; ++k) take(done + k, wet[k]);
        std::copy_n(dry_.begin() + static_cast<std::ptrdiff_t>(piece), echoReach_, dry_.begin());
        done += piece;
    }
}

// Into the scratch, which the notes are done with, in a loop of its own that the compiler can vectorise.
std::span<const float> SampleStream::AddEcho(std::span<const float> dry) {
    const auto reach = static_cast<float>(echoReach_);
    std::array<const float*, kReflections.size()> taps{};
    for (std::size_t j = 0; j < taps.size(); ++j)
        taps[j] = dry.data() - static_cast<std::size_t>(kReflections[j].first * reach);
    const float strength = recipe_->echo;
    const std::span<float> wet = std::span(scratch_).first(dry.size());
    for (std::size_t k = 0; k < dry.size(); ++k) {
        float echo = 0;
        for (std::size_t j = 0; j < taps.size(); ++j) echo += kReflections[j].second * taps[j][k];
        wet[k] = dry[k] + echo * strength;
    }
    return wet;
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
