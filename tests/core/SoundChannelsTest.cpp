/*
 * Taps the controls of the sound settings scene and raises sound events, then reads from the
 * recorded sounds what loops, what was played and how often. The fixture's constructor opens that
 * scene, so each test starts with the music running.
 */
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "tests/core/StartedGame.h"

namespace torvik {
namespace {

class SoundChannels : public StartedGame {
public:
    SoundChannels() {
        StartWithBareScenes();
        WaitForScene(kLobby);
        Drive().Load("SoundSettings");
        Step();
    }
};

TEST_F(SoundChannels, TheMusicSwitchMutesItsOwnChannelOnly) {
    EXPECT_TRUE(sounds.IsLooping("bg_loop"));
    Tap("channels");
    // The button is named after the state it shows, so tapping musicOn turns the music off.
    Tap("musicOn");
    EXPECT_FALSE(sounds.IsLooping("bg_loop"));
    EXPECT_FALSE(OndrixUtils::isSFXMuted());
    Tap("musicOff");
    EXPECT_TRUE(sounds.IsLooping("bg_loop"));
}

TEST_F(SoundChannels, APadPlaysItsEffect) {
    Tap("sfxMatchWon");
    EXPECT_EQ(sounds.Count("sfxMatchWon"), 1);
}

TEST_F(SoundChannels, EffectsOverlapAndMayWaitAndReportTheirEnd) {
    std::string ended;
    const auto onEnd = Callback<const std::string&>::Unowned([&](const std::string& name) { ended = name; });
    EventsModel::PLAY_SFX.Raise({.soundName = "sfxHey", .delay = -1});
    EventsModel::PLAY_SFX.Raise({.soundName = "sfxHey"});
    // A delay of -1 plays at once, like no delay. This one is due at 0.5: after 0.4 there are two
    // plays and no report, after 0.7 three plays and the name of the ended effect.
    EventsModel::PLAY_SFX.Raise({.soundName = "sfxHey", .delay = 0.5F, .onComplete = onEnd});
    Step(0.4);
    EXPECT_EQ(sounds.Count("sfxHey"), 2);
    EXPECT_EQ(ended, "");
    Step(0.3);
    EXPECT_EQ(sounds.Count("sfxHey"), 3);
    EXPECT_EQ(ended, "sfxHey");
}

}  // namespace
}  // namespace torvik
