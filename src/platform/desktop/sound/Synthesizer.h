#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "platform/desktop/sound/Recipe.h"

namespace torvik::desktop {

inline constexpr int kSampleRate = 32000;
// What an echo adds to a sound's length.
inline constexpr float kEchoSeconds = 0.37F;

// A recipe's samples made a piece at a time, so that a long sound never lies whole in memory. Making it runs
// through the sound twice, once for what rings past its end into its start and once for its loudest sample.
class SampleStream {
public:
    // The recipe must outlive it.
    explicit SampleStream(const Recipe& recipe);
    SampleStream(const SampleStream& other);
    SampleStream& operator=(const SampleStream& other);
    SampleStream(SampleStream&&) noexcept;
    SampleStream& operator=(SampleStream&&) noexcept;
    ~SampleStream();

    std::size_t Length() const { return length_; }

    // The next samples, going round to the start again if it loops. Fewer than asked only at the end of a
    // sound that does not loop.
    std::size_t Read(std::span<std::int16_t> out, bool loops);
    void Rewind();

private:
    struct Start {
        std::size_t sample;
        // In the recipe.
        std::size_t order;
        std::size_t part;
        std::size_t note;
        std::minstd_rand chance;
    };
    class Tone;
    struct Sounding;

    // The next `count` samples, echo and all, each passed to `take` with its offset from the first.
    void Mix(std::size_t count, auto take);
    void MixDry(std::span<float> dry);
    // The dry samples with the echo of those before them.
    std::span<const float> AddEcho(std::span<const float> dry);

    const Recipe* recipe_;
    std::size_t length_;
    std::vector<Start> starts_;
    std::size_t echoReach_ = 0;
    float level_ = 1;

    std::vector<float> scratch_;
    std::size_t position_ = 0;
    std::size_t played_ = 0;
    std::size_t nextStart_ = 0;
    std::vector<Sounding> sounding_;
    // The last echoReach_ samples before position_, then room for the next piece.
    std::vector<float> dry_;

    // What holds at the start: the notes that ring on past the end, and the end itself.
    std::vector<Sounding> soundingAtStart_;
    std::vector<float> endBeforeStart_;
};

// Mono samples, the same every time, levelled to the recipe's peak.
std::vector<std::int16_t> Synthesize(const Recipe& recipe);

}  // namespace torvik::desktop
