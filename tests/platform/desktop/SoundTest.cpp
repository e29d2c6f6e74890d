#include <gtest/gtest.h>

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

// OpenAL reads its settings once, so each of these runs in a process of its own.
void PlayThrough(const std::string& driver, const std::filesystem::path& folder,
                 const std::function<bool()>& isDone) {
    std::ofstream(folder / "alsoft.conf")
        << "sample-type=int16\ndither=false\n[wave]\nfile=" << (folder / "out.wav").string();
    const harness::ScopedVariable settings("ALSOFT_CONF", folder / "alsoft.conf");
    const harness::ScopedVariable drivers("ALSOFT_DRIVERS", driver);
    {
        OpenAlAudio audio(kSounds);
        const std::unique_ptr<Voice> voice = audio.MakeVoice("sfxTikTok");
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

TEST(Sound, WithNoDeviceVoicesAreSilent) {
    const harness::TempFolder folder;
    EXPECT_EXIT(PlayThrough("none", folder.Path(), [frames = 0]() mutable { return ++frames > 5; }),
                testing::ExitedWithCode(0), "no sound device");
}

}  // namespace
}  // namespace torvik::desktop
