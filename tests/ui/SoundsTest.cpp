/*
 * Drives the global sound and pause functions and reads the result from the recorder that stands
 * in for the audio device. A paused or muted loop counts as not looping, and it must come back by
 * itself afterwards. Pauses are kept by cause, and muting is kept in the preferences.
 */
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
    // An unknown name is passed over; a fault would fail the test in the fixture's destructor.
    PlaySoundFX("no such sound");
    StopSoundFX("sfxTikTok");
    EXPECT_FALSE(sounds.IsLooping("sfxTikTok"));

    StopAllSoundFX(true, {"bg_loop"});
    EXPECT_FALSE(sounds.IsLooping("sfxSearching"));
    EXPECT_TRUE(sounds.IsLooping("bg_loop"));
    // Called this way, StopAllSoundFX also plays a sound of its own, which is then the latest.
    EXPECT_EQ(sounds.Played().back(), "sfxRecordBreak");

    // Playing the same sound without the loop flag ends its loop.
    PlaySoundFX("bg_loop");
    EXPECT_FALSE(sounds.IsLooping("bg_loop"));
}

TEST_F(Sounds, PausingTwiceIsUndoneByResumingOnce) {
    PlaySoundFX("bg_loop", true);
    PauseGame(PauseCause::BoosterOffer, true);
    PauseGame(PauseCause::BoosterOffer, true);
    EXPECT_TRUE(isGamePaused());
    EXPECT_FALSE(sounds.IsLooping("bg_loop"));
    EXPECT_EQ(log.Count("from Resume to Pause"), 1);
    PauseGame(PauseCause::BoosterOffer, false);
    EXPECT_TRUE(sounds.IsLooping("bg_loop"));
}

// None ends another's pause: the game runs again once the last cause has ended.
TEST_F(Sounds, APauseLastsUntilEachOfItsCausesHasEnded) {
    PlaySoundFX("bg_loop", true);
    PauseGame(PauseCause::BoosterOffer, true);
    PauseGame(PauseCause::Offline, true);
    // The booster's end leaves the offline pause standing, and Unfocused never paused, so ending
    // it changes nothing.
    for (const PauseCause cause : {PauseCause::BoosterOffer, PauseCause::Unfocused}) {
        PauseGame(cause, false);
        EXPECT_TRUE(isGamePaused());
        EXPECT_FALSE(sounds.IsLooping("bg_loop"));
    }
    PauseGame(PauseCause::Offline, false);
    EXPECT_FALSE(isGamePaused());
    EXPECT_TRUE(sounds.IsLooping("bg_loop"));
    EXPECT_EQ(log.Count("from Pause to Resume"), 1);
}

TEST_F(Sounds, MutingIsSavedAndHoldsForSoundsStartedMeanwhile) {
    MuteUnMuteAllSFX(true);
    PlaySoundFX("bg_loop", true);
    EXPECT_FALSE(sounds.IsLooping("bg_loop"));
    EXPECT_EQ(PreferenceStore::GetInt("sys_progresssfx_enable_state", 0), 1);
    MuteUnMuteAllSFX(false);
    // The loop asked for during the mute was remembered and starts now.
    EXPECT_TRUE(sounds.IsLooping("bg_loop"));
}

TEST_F(Sounds, OnlyASavedOneMutesTheStart) {
    for (const int saved : {0, 1, 2}) {
        PreferenceStore::SetInt("sys_progresssfx_enable_state", saved);
        Node& holder = AddNode();
        // The source must exist before InitSoundSystem, which applies the saved state to what the
        // holder contains.
        const AudioSource& source = holder.AddChild("ping").Add<AudioSource>();
        InitSoundSystem(holder);
        // Only 1 means muted; 2 counts as not muted, just like 0.
        EXPECT_EQ(source.IsMuted(), saved == 1) << saved;
    }
}

}  // namespace
}  // namespace torvik
