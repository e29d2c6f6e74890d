/*
 * Checks the desktop sounds from recipe to device. Synthesize is measured for loudness, length and
 * pitch, and SampleStream, read in uneven pieces, must give the same samples. Both lean on a
 * reference built here: PlainSum places the notes that PlainNote makes in a ring, adds the echo
 * and sets the level, and Synthesize must match it bit for bit. The device tests run PlayThrough
 * in a child process, where a callback decides when enough has been played.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/desktop/sound/OpenAlAudio.h"
#include "platform/desktop/sound/Synthesizer.h"
#include "support/Paths.h"
#include "tests/harness/Surroundings.h"
#include "tests/harness/TempFolder.h"

namespace torvik::desktop {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kSounds = ProjectFolder() / "assets/sounds";

TEST(Sound, EveryRecipeIsSoftBriefDistinctAndFreeOfClicks) {
    constexpr int kHalfScale = 16384;
    std::set<std::vector<std::int16_t>> heard;
    for (const auto& [name, recipe] : LoadRecipes(kSounds)) {
        SCOPED_TRACE(name);
        const std::vector<std::int16_t> samples = Synthesize(recipe);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_LT(peak, kHalfScale);
        EXPECT_GT(peak, kHalfScale / 10);
        EXPECT_TRUE(heard.insert(samples).second);
        // A loop jumps from its last sample to its first, so the two must differ by less than a
        // twentieth of the peak: under 500 for a peak of 10000.
        EXPECT_LT(std::abs(samples.front() - samples.back()), peak / 20);
        if (recipe.loop > 0) continue;
        EXPECT_LT(std::abs(samples.back()), peak / 100);
        EXPECT_LT(samples.size(), 3U * kSampleRate);
    }
    EXPECT_GT(heard.size(), 40U);
}

TEST(Sound, NotesKeepTimeAndPitch) {
    // With a start of 1 s and a step of 0.5 s, A4:2 fills 1 to 2 s, the bar takes no time, the
    // dash rests until 2.5 s, and A5 and C#4 start there together.
    const std::vector<Note> notes = ReadNotes("A4:2 | - A5+C#4", 1, 0.5F);
    ASSERT_EQ(notes.size(), 3U);
    EXPECT_FLOAT_EQ(notes[1].start, 2.5F);
    EXPECT_NEAR(notes[2].hertz, 277.18F, 0.01F);
    for (const char* wrong : {"H4", "C", "C9", "C4+", "C4:x"})
        EXPECT_ANY_THROW(ReadNotes(wrong, 0, 1)) << wrong;

    const auto samples =
        Synthesize({.parts = {{.instrument = {.partials = {{1, 1, 10}}}, .notes = {notes[0]}}}});
    int rises = 0;
    // Counts upward zero crossings during the second in which notes[0] is held. There is one per
    // cycle, so A4 gives 440, give or take one at the edges.
    for (int i = kSampleRate; i < 2 * kSampleRate; ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(rises, 440, 1);
}

// A loop with an echo, a chord ringing past its end and noise: what a piece would get wrong at a seam.
TEST(Sound, AStreamMakesTheSamplesOfTheWholeInAnyPieces) {
    const Instrument ringing{
        .partials = {{1, 1, 0.3F}, {2.5F, 0.3F, 0.1F}}, .noise = {0.2F, 0.05F}, .release = 0.3F};
    const Part chord{.instrument = ringing, .notes = ReadNotes("C4 E4+G4:3", 0, 0.05F), .glide = 2};
    const Part tick{.instrument = {.noise = {1, 0.01F}}, .notes = ReadNotes("C7 - C7", 0.01F, 0.03F, 3)};
    for (const Recipe& recipe :
         {Recipe{.parts = {chord, tick}, .echo = 0.3F, .loop = 0.2F},
          Recipe{.parts = {chord, tick}, .echo = 0.3F}, Recipe{.parts = {tick, chord}}}) {
        const std::vector<std::int16_t> whole = Synthesize(recipe);
        SampleStream stream(recipe);
        ASSERT_EQ(stream.Length(), whole.size());
        const bool loops = recipe.loop > 0;
        std::vector<std::int16_t> heard;
        for (std::size_t piece : {1, 999, 4096, 4097, 7, 6000, 30000}) {
            std::vector<std::int16_t> samples(piece);
            samples.resize(stream.Read(samples, loops));
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
        std::vector<std::int16_t> expected;
        while (expected.size() < heard.size()) expected.insert(expected.end(), whole.begin(), whole.end());
        // A loop can stop anywhere in a round, so the repeated whole is cut to what was heard. A
        // one-shot must match exactly, with nothing after its end.
        expected.resize(loops ? heard.size() : whole.size());
        EXPECT_EQ(heard, expected) << recipe.loop;

        // The second reading must match from the first sample, so rewinding has to restart the
        // noise's random sequence as well as the position.
        stream.Rewind();
        std::vector<std::int16_t> again(whole.size());
        EXPECT_EQ(stream.Read(again, false), whole.size());
        EXPECT_EQ(again, whole);
        EXPECT_EQ(stream.Read(again, false), 0U);
    }
}

// What a stream adds up, worked out plainly: each note whole, a partial at a time, into a ring as long as the
// sound, then the echo round the ring, then the level. The stream makes it a piece and four partials at a
// time, and must come to the same bits.
float PlainSine(float turns) {
    // Turns run from 0 to 1 over a cycle. The parabola has a sine's zeros and peaks, and the last
    // line bends it closer: 0.125 turns gives x = 0.75, a parabola of 0.75 and a result of 0.708,
    // against a true 0.707.
    const float x = 1 - 2 * turns;
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775F + 0.225F * std::abs(parabola));
}

float PlainSmooth(float share) {
    const float t = std::clamp(share, 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

std::size_t PlainSamples(float seconds) {
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * kSampleRate)));
}

float PlainDecay(float seconds) {
    // The factor per sample that brings a gain down to 1/e after the given seconds. From 1 it
    // reaches PlainNote's cut-off of 1e-4 after about 9.2 times as long.
    return std::exp(-1 / (seconds * kSampleRate));
}

// The generator is shared by reference and each noise sample draws one number, so the order of the
// notes and the moment a noise dies away decide what later notes get.
std::vector<float> PlainNote(const Part& part, const Note& note, std::minstd_rand& chance) {
    const Instrument& instrument = part.instrument;
    const std::size_t length = PlainSamples(note.length + instrument.release);
    const std::size_t held = PlainSamples(note.length);
    // Glide is in semitones, spread over the held part: 24 takes the pitch to nearly 4 times its
    // start. The added 1 keeps a note of no length, such as A4:0, from dividing by zero.
    const float slide = std::exp2(part.glide / 12 / static_cast<float>(held + 1));
    std::vector<float> own(length);
    for (const auto& [ratio, first, seconds] : instrument.partials) {
        float phase = 0;
        float pitch = note.hertz / kSampleRate * ratio;
        float gain = first;
        // A partial ends for good once its gain falls to 1e-4 or its pitch reaches 0.4 turns a
        // sample. One that starts above that stays silent, even if the glide would bring it down.
        for (std::size_t i = 0; i < length && gain > 1e-4F && pitch < 0.4F; ++i) {
            own[i] += gain * PlainSine(phase);
            if ((phase += pitch) >= 1) phase -= 1;
            if (i < held) pitch *= slide;
            gain *= PlainDecay(seconds);
        }
    }
    float pitch = note.hertz / kSampleRate;
    float gain = instrument.noise[0];
    float low = 0;
    float band = 0;
    for (std::size_t i = 0; i < length && gain > 1e-4F; ++i) {
        const float tuning = std::min(2 * std::numbers::pi_v<float> * pitch, 1.0F);
        const float white = static_cast<float>(chance()) / static_cast<float>(chance.max()) * 2 - 1;
        low += tuning * band;
        band += tuning * (white - low - 0.6F * band);
        // A low tuning passes a narrower band and so less noise; dividing by the root evens out
        // the loudness.
        own[i] += gain * band / std::sqrt(tuning);
        if (i < held) pitch *= slide;
        gain *= PlainDecay(instrument.noise[1]);
    }
    const float rise = 1 / (instrument.attack * kSampleRate);
    const float fall = 1 / (instrument.release * kSampleRate);
    for (std::size_t i = 0; i < length; ++i) {
        const auto left = static_cast<float>(length - i);
        own[i] = part.gain * own[i] * PlainSmooth(static_cast<float>(i) * rise) * PlainSmooth(left * fall);
    }
    return own;
}

std::vector<std::int16_t> PlainSum(const Recipe& recipe) {
    const std::size_t length = std::max<std::size_t>(1, PlainSamples(recipe.Seconds()));
    std::vector<float> dry(length);
    std::minstd_rand chance;
    for (const Part& part : recipe.parts) {
        for (const Note& note : part.notes) {
            const std::size_t at = PlainSamples(note.start) % length;
            const std::vector<float> own = PlainNote(part, note, chance);
            // What runs past the end is added from the start again, as many times round as needed,
            // so a loop's beginning already holds its tails.
            for (std::size_t k = 0; k < own.size(); ++k) dry[(at + k) % length] += own[k];
        }
    }
    // Capping the reach at the length keeps back from exceeding length, so the unsigned sum that
    // indexes dry cannot drop below zero.
    const std::size_t reach = recipe.echo > 0 ? std::min(PlainSamples(kEchoSeconds), length) : 0;
    std::vector<float> wet = dry;
    if (reach > 0) {
        for (std::size_t k = 0; k < length; ++k) {
            float echo = 0;
            for (const auto& [share, gain] :
                 {std::pair{0.19F, 1.0F}, {0.43F, 0.7F}, {0.71F, 0.4F}, {1.0F, 0.2F}}) {
                const auto back = static_cast<std::size_t>(share * static_cast<float>(reach));
                echo += gain * dry[(k + length - back) % length];
            }
            wet[k] += echo * recipe.echo;
        }
    }
    float loudest = 1e-4F;
    for (const float sample : wet) loudest = std::max(loudest, std::abs(sample));
    // The loudest sample lands on peak times 32767, so a peak of 0.5 gives 16383 once the cast
    // drops the fraction. The clamp keeps the cast within 16 bits.
    const float level =
        std::clamp(recipe.peak, 0.0F, 1.0F) / loudest * std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> samples;
    for (const float sample : wet) samples.push_back(static_cast<std::int16_t>(sample * level));
    return samples;
}

// Every recipe, and some that no sound has: more than four partials, glides that carry a partial past the
// highest pitch and back, an attack longer than its note, notes too short to be heard, a note longer than its
// loop, a part turned upside down.
TEST(Sound, EverySampleIsThatOfThePlainSum) {
    std::map<std::string, Recipe, std::less<>> recipes = LoadRecipes(kSounds);
    const Instrument wide{
        .partials =
            {{1, 1, 2}, {3, 0.5F, 1}, {5, 0.3F, 0.5F}, {7, 0.2F, 0.3F}, {9, 0.1F, 0.2F}, {11, 0.05F, 0.1F}},
        .noise = {0.3F, 0.4F},
        .attack = 0.5F,
        .release = 0.7F};
    const Instrument brief{.partials = {{1, 1, 0.01F}, {2, 1, 0.001F}}, .attack = 1e-5F, .release = 1e-5F};
    const Part tick{.instrument = {.noise = {1, 0.01F}}, .notes = ReadNotes("C7 - C7", 0.01F, 0.03F, 3)};
    recipes["rising"] = {
        .parts = {{.instrument = wide, .notes = ReadNotes("C6 E7+G7:3 - A4:0", 0, 0.4F), .glide = 24}}};
    recipes["falling"] = {.parts = {{.instrument = wide,
                                     .notes = ReadNotes("C8 B7:2 C2", 0.1F, 0.3F),
                                     .gain = 0.7F,
                                     .glide = -30}},
                          .echo = 0.5F};
    recipes["short"] = {
        .parts = {{.instrument = wide, .notes = ReadNotes("C5:0.01 D5:0.001 E5:0.1", 0, 0.2F, 5)}, tick},
        .echo = 0.1F,
        .loop = 1.3F};
    recipes["longer than its loop"] = {
        .parts = {{.instrument = wide, .notes = ReadNotes("C4:9 E4", 0, 0.2F)}}, .echo = 0.3F, .loop = 0.7F};
    recipes["upside down"] = {
        .parts = {{.instrument = brief, .notes = ReadNotes("C5 D5 E5", 0, 0.05F, 3), .gain = -0.5F}, tick},
        .echo = 0.2F,
        .loop = 0.5F};
    for (const auto& [name, recipe] : recipes) {
        const std::vector<std::int16_t> made = Synthesize(recipe);
        const std::vector<std::int16_t> plain = PlainSum(recipe);
        ASSERT_EQ(made.size(), plain.size()) << name;
        const auto differs = std::ranges::mismatch(made, plain).in1;
        EXPECT_TRUE(differs == made.end()) << name << " differs from sample " << differs - made.begin();
    }
}

// OpenAL reads its settings once, so each of these runs in a process of its own.
void PlayThrough(const std::string& driver, const std::filesystem::path& folder,
                 const std::function<bool()>& isDone, const char* clip = "sfxTikTok") {
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // OpenAlAudio starts. With 16-bit samples and no dither, silence is written as zero bytes,
    // which the callbacks rely on.
    std::ofstream(folder / "alsoft.conf")
        << "sample-type=int16\ndither=false\n[wave]\nfile=" << (folder / "out.wav").string();
    const harness::ScopedVariable settings("ALSOFT_CONF", folder / "alsoft.conf");
    const harness::ScopedVariable drivers("ALSOFT_DRIVERS", driver);
    {
        // The inner block destroys the voice and then the audio before the final isDone, since
        // _Exit runs no destructors. The loop gives up after 3000 frames of 10 ms, or at least 30
        // s.
        OpenAlAudio audio(kSounds);
        const std::unique_ptr<Voice> voice = audio.MakeVoice(clip);
        voice->SetLooping(true);
        voice->Play();
        for (int frame = 0; frame < 3000 && !isDone(); ++frame) {
            audio.Update(true);
            std::this_thread::sleep_for(10ms);
        }
    }
    std::_Exit(isDone() ? 0 : 1);
}

TEST(Sound, AVoicePlayedBeforeItsClipIsReadyIsHeard) {
    const harness::TempFolder folder;
    const auto wasHeard = [&] {
        std::ifstream wave(folder.Path() / "out.wav");
        wave.seekg(128);
        return std::any_of(std::istreambuf_iterator<char>(wave), {}, [](char byte) { return byte != 0; });
    };
    EXPECT_EXIT(PlayThrough("wave", folder.Path(), wasHeard), testing::ExitedWithCode(0), "");
}

// The music is made as it plays, a second or so ahead: once it has begun it must go on past that, with no
// gap.
TEST(Sound, TheMusicPlaysOnPastWhatItsBuffersHold) {
    const harness::TempFolder folder;
    const auto playsOn = [wave = folder.Path() / "out.wav"] {
        std::ifstream file(wave, std::ios::binary);
        file.seekg(12);
        std::array<char, 8> chunk{};
        std::uint32_t size = 0;
        std::uint32_t bytesPerSecond = 0;
        for (; file.read(chunk.data(), chunk.size()); file.seekg(size, std::ios::cur)) {
            std::memcpy(&size, &chunk[4], sizeof size);
            if (std::string_view(chunk.data(), 4) == "data") break;
            if (std::string_view(chunk.data(), 4) != "fmt ") continue;
            // Skips the format, channel count and sample rate. With the field read next that makes
            // 12 bytes, taken off size so that the loop's seek lands on the next chunk.
            file.seekg(8, std::ios::cur);
            file.read(reinterpret_cast<char*>(&bytesPerSecond), sizeof bytesPerSecond);
            size -= 12;
        }
        std::vector<char> tenth(bytesPerSecond / 10);
        int heard = 0;
        while (heard < 25 && !tenth.empty() && file.read(tenth.data(), std::ssize(tenth))) {
            const bool isSilent = std::ranges::all_of(tenth, [](char byte) { return byte == 0; });
            // Silence before the music is passed over, but a silent tenth after it fails. Each
            // call reads from the beginning, so a gap fails every later call too, until the frames
            // run out. Passing takes 25 sounding tenths, or 2.5 s.
            if (isSilent && heard > 0) return false;
            heard += isSilent ? 0 : 1;
        }
        return heard == 25;
    };
    EXPECT_EXIT(PlayThrough("wave", folder.Path(), playsOn, "bg_loop"), testing::ExitedWithCode(0), "");
}

TEST(Sound, WithNoDeviceVoicesAreSilent) {
    const harness::TempFolder folder;
    // The callback turns true at its sixth call, so the voice gets five updates before the exit
    // with 0. The child's error output must contain the last argument.
    EXPECT_EXIT(PlayThrough("none", folder.Path(), [frames = 0]() mutable { return ++frames > 5; }),
                testing::ExitedWithCode(0), "no sound device");
}

}  // namespace
}  // namespace torvik::desktop
