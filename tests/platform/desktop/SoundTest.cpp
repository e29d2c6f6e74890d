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
        EXPECT_LT(std::abs(samples.front() - samples.back()), peak / 20);
        if (recipe.loop > 0) continue;
        EXPECT_LT(std::abs(samples.back()), peak / 100);
        EXPECT_LT(samples.size(), 3U * kSampleRate);
    }
    EXPECT_GT(heard.size(), 40U);
}

TEST(Sound, NotesKeepTimeAndPitch) {
    const std::vector<Note> notes = ReadNotes("A4:2 | - A5+C#4", 1, 0.5F);
    ASSERT_EQ(notes.size(), 3U);
    EXPECT_FLOAT_EQ(notes[1].start, 2.5F);
    EXPECT_NEAR(notes[2].hertz, 277.18F, 0.01F);
    for (const char* wrong : {"H4", "C", "C9", "C4+", "C4:x"})
        EXPECT_ANY_THROW(ReadNotes(wrong, 0, 1)) << wrong;

    const auto samples =
        Synthesize({.parts = {{.instrument = {.partials = {{1, 1, 10}}}, .notes = {notes[0]}}}});
    int rises = 0;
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
        expected.resize(loops ? heard.size() : whole.size());
        EXPECT_EQ(heard, expected) << recipe.loop;

        stream.Rewind();
        std::vector<std::int16_t> again(whole.size());
        EXPECT_EQ(stream.Read(again, false), whole.size());
        EXPECT_EQ(again, whole);
        EXPECT_EQ(stream.Read(again, false), 0U);
    }
}

// OpenAL reads its settings once, so each of these runs in a process of its own.
void PlayThrough(const std::string& driver, const std::filesystem::path& folder,
                 const std::function<bool()>& isDone, const char* clip = "sfxTikTok") {
    std::ofstream(folder / "alsoft.conf")
        << "sample-type=int16\ndither=false\n[wave]\nfile=" << (folder / "out.wav").string();
    const harness::ScopedVariable settings("ALSOFT_CONF", folder / "alsoft.conf");
    const harness::ScopedVariable drivers("ALSOFT_DRIVERS", driver);
    {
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
            file.seekg(8, std::ios::cur);
            file.read(reinterpret_cast<char*>(&bytesPerSecond), sizeof bytesPerSecond);
            size -= 12;
        }
        std::vector<char> tenth(bytesPerSecond / 10);
        int heard = 0;
        while (heard < 25 && !tenth.empty() && file.read(tenth.data(), std::ssize(tenth))) {
            const bool isSilent = std::ranges::all_of(tenth, [](char byte) { return byte == 0; });
            if (isSilent && heard > 0) return false;
            heard += isSilent ? 0 : 1;
        }
        return heard == 25;
    };
    EXPECT_EXIT(PlayThrough("wave", folder.Path(), playsOn, "bg_loop"), testing::ExitedWithCode(0), "");
}

TEST(Sound, WithNoDeviceVoicesAreSilent) {
    const harness::TempFolder folder;
    EXPECT_EXIT(PlayThrough("none", folder.Path(), [frames = 0]() mutable { return ++frames > 5; }),
                testing::ExitedWithCode(0), "no sound device");
}

}  // namespace
}  // namespace torvik::desktop
