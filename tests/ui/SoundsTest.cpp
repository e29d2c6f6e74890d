#include "core/saving/PreferenceStore.h"
#include "engine/audio/AudioSource.h"
#include "tests/ui/UiTest.h"

namespace torvik {
namespace {

using namespace OndrixUtils;
using Sounds = UiTest;

TEST_F(Sounds, ALoopRunsUntilItIsStoppedOrPlayedOnce) {
    PlaySoundFX("bg_loop", true);
    PlaySoundFX("sfxTikTok", true);
    PlaySoundFX("sfxSearching", true);
    PlaySoundFX("no such sound");
    StopSoundFX("sfxTikTok");
    EXPECT_FALSE(sounds.IsLooping("sfxTikTok"));

    StopAllSoundFX(true, {"bg_loop"});
    EXPECT_FALSE(sounds.IsLooping("sfxSearching"));
    EXPECT_TRUE(sounds.IsLooping("bg_loop"));
    EXPECT_EQ(sounds.Played().back(), "sfxRecordBreak");

    PlaySoundFX("bg_loop");
    EXPECT_FALSE(sounds.IsLooping("bg_loop"));
}

TEST_F(Sounds, PausingTwiceIsUndoneByResumingOnce) {
    PlaySoundFX("bg_loop", true);
    PauseGame(true);
    PauseGame(true);
    EXPECT_TRUE(isGamePaused());
    EXPECT_FALSE(sounds.IsLooping("bg_loop"));
    EXPECT_EQ(log.Count("from Resume to Pause"), 1);
    PauseGame(false);
    EXPECT_TRUE(sounds.IsLooping("bg_loop"));
}

TEST_F(Sounds, MutingIsSavedAndHoldsForSoundsStartedMeanwhile) {
    MuteUnMuteAllSFX(true);
    PlaySoundFX("bg_loop", true);
    EXPECT_FALSE(sounds.IsLooping("bg_loop"));
    EXPECT_EQ(PreferenceStore::GetInt("sys_progresssfx_enable_state", 0), 1);
    MuteUnMuteAllSFX(false);
    EXPECT_TRUE(sounds.IsLooping("bg_loop"));
}

TEST_F(Sounds, OnlyASavedOneMutesTheStart) {
    for (const int saved : {0, 1, 2}) {
        PreferenceStore::SetInt("sys_progresssfx_enable_state", saved);
        Node& holder = AddNode();
        const AudioSource& source = holder.AddChild("ping").Add<AudioSource>();
        InitSoundSystem(holder);
        EXPECT_EQ(source.IsMuted(), saved == 1) << saved;
    }
}

}  // namespace
}  // namespace torvik
