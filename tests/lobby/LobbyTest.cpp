/*
 * Drives the lobby as a player would and judges it by what can be seen or heard: buttons, texts,
 * popups, sounds, stored preferences and files. Most tests store the player's progress first, then
 * start the game, as the start is what puts it to use. The fixture adds a record of popups, which
 * a test turns on once the lobby is up. Several tests start or leave the game again midway to see
 * what lasts.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/popups/PopupType.h"
#include "engine/draw/Label.h"
#include "engine/scene/Scenes.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/XpModel.h"
#include "platform/desktop/standins/DesktopUrlOpener.h"
#include "support/Json.h"
#include "support/Url.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

using testing::ElementsAre;

class Lobby : public VeteranTest {
protected:
    // Called after StartInLobby, so popups raised during the start are not in the list and
    // ElementsAre sees only those that follow the test's own taps.
    void WatchPopups() {
        EventsModel::ShowPopup.Subscribe(&Scenes::Root(),
                                         [this](PopupType type, const std::any&) { popups.push_back(type); });
    }

    std::vector<PopupType> popups;
};

TEST_F(Lobby, PlayOneCoinShortOfTheFeeOffersCoinsInstead) {
    // The fee is 50, as the test with exactly the fee shows; 49 is the nearest amount that must be
    // refused.
    SetPref("progress-coins", 49);
    StartInLobby();
    WatchPopups();
    Tap("play");
    Step(2);
    EXPECT_THAT(popups, ElementsAre(PopupType::OO_COINS));
    EXPECT_TRUE(HasScene(kLobby));
}

// The profile card lies right below the counter bar's coin button, at every size.
TEST_F(Lobby, ThePointerToTheCoinButtonKeepsOffTheNameAndElo) {
    SetPref("progress-coins", 49);
    for (const Vec2 size : {Vec2{540, 960}, Vec2{1080, 2400}, Vec2{900, 1200}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // The size is an option of the start, so the lobby is started anew for each one.
        options.size = size;
        StartInLobby();
        const std::vector<Ref<Node>> arrows = Scenes::Find("coinPointer")->Children();
        WaitUntil(
            [&] {
                // One active arrow is enough to go on, but the loop below measures every arrow,
                // active or not.
                return std::ranges::any_of(arrows, [](const Ref<Node>& arrow) { return arrow->IsActive(); });
            },
            "the pointer");
        const Rect button = Scenes::Find("shop")->WorldRect();
        // The card shows nothing else in writing.
        const std::vector<Ref<Label>> texts = Scenes::Find("profile")->GetAllWithin<Label>();
        // With no labels the overlap check below would pass without testing anything.
        ASSERT_FALSE(texts.empty());
        for (const Ref<Node>& arrow : arrows) {
            const Rect rect = arrow->WorldRect();
            EXPECT_NEAR(rect.Center().x, button.Center().x, 1);
            // World y grows upwards, so the arrow's centre lies beneath the button's lower edge.
            EXPECT_LT(rect.Center().y, button.min.y);
            for (const Ref<Label>& text : texts)
                EXPECT_TRUE(rect.Intersection(text->GetNode().WorldRect()).IsEmpty()) << text->Text();
        }
    }
}

TEST_F(Lobby, WithExactlyTheFeeTwoTapsOnPlayStartOneBattle) {
    SetPref("progress-coins", 50);
    StartInLobby();
    WaitForButton("play");
    Step(1);
    // The lobby takes no taps once Play has been, so the second lands where Play was.
    const Vec2 play = *Drive().FindButton("play");
    Drive().Tap(play);
    Drive().Tap(play);
    WaitForScene(kMatchmaking);
    // One sound of coins means that the fee was paid once, though Play was tapped twice.
    EXPECT_EQ(sounds.Count("CoinsSunk"), 1);
    EXPECT_FALSE(sounds.IsLooping("bg_loop"));
}

TEST_F(Lobby, OncePlayIsTappedTheRestOfTheLobbyTakesNoTaps) {
    StartInLobby();
    // Waited for first, so that its absence after the tap means it was blocked and not merely
    // late.
    WaitForButton("friendly");
    Tap("play");
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("friendly")));
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("tabStore")));
    WaitForScene(kMatchmaking);
}

TEST_F(Lobby, APlayerWhoHasNotFoughtYetCanOnlyPlayAndBeginsAtTheFirstBattle) {
    SetPref("progress-matchCount", 0);
    SetPref("inventory-hintCount", 0);
    StartInLobby();
    Step(3);
    // ElementsAre allows no other button, so tabs, settings and shop must all be out of reach.
    EXPECT_THAT(Buttons(), ElementsAre("play"));
    EXPECT_TRUE(HasText("Free"));
    Tap("play");
    WaitForScene(kMatchmaking);
    EXPECT_EQ(OndrixUtils::confActCurrentActivity().NodeName(), "M_1");
}

TEST_F(Lobby, TabsSwapPanelsButNotWhileTheProfileIsOpen) {
    StartInLobby();
    OpenTab("tabHistory");
    EXPECT_FALSE(HasButton("play"));
    // The events are raised directly, without opening the panel. The tabs stay shut for a moment
    // even after the profile is closed: the tap right away is ignored, the one a second later
    // works.
    EventsModel::SELF_PROFILE_ACTIVATED.Raise();
    EventsModel::SELF_PROFILE_DEACTIVATED.Raise();
    Tap("tabBattle");
    EXPECT_FALSE(HasButton("play"));
    Step(1);
    Tap("tabBattle");
    EXPECT_TRUE(HasButton("play"));
}

TEST_F(Lobby, TheSettingsTakeEffectAtOnceAndSurviveARestart) {
    StartInLobby();
    WaitUntil([&] { return sounds.IsLooping("bg_loop"); }, "the music");
    Tap("settings");
    Tap("sound");
    Tap("haptics");
    EXPECT_FALSE(sounds.IsLooping("bg_loop"));

    StartInLobby();
    Tap("settings");
    Step(1);
    // The two flags run opposite ways: with the music silenced the sound's reads 1, while the tap
    // on haptics leaves 0. The default of 1 keeps a missing haptics value from passing.
    EXPECT_EQ(IntPref("sys_progresssfx_enable_state"), 1);
    EXPECT_EQ(IntPref("sys_progresshaptics_enable_state", 1), 0);
    Tap("close");
    Step();
    EXPECT_FALSE(HasScene("SettingsPanel"));
}

TEST_F(Lobby, OnTheGamesOwnBackendFriendSaysHowToStartAServerInsteadOfWaiting) {
    StartInLobby();
    WatchPopups();
    Tap("friendly");
    WaitForText("build/torvik-server --listen ADDRESS");
    EXPECT_TRUE(HasText("scripts/play --server ADDRESS"));
    EXPECT_THAT(popups, ElementsAre(PopupType::SERVER_NEEDED));
    Tap("ok");
    Step(1);
    EXPECT_TRUE(HasButton("play"));
    // An empty id shows that no room was set up along the way.
    EXPECT_EQ(GameRuntimeData::friendlyRoomId(), "");
}

// The page must name everything that the game leaves in its data folder.
TEST_F(Lobby, ThePrivacyLinkOpensTheGamesOwnNoteOnWhatItKeeps) {
    StartInLobby();
    Tap("play");
    // A whole battle is played first, so that the folder also holds what a battle leaves behind.
    BattlePlayer(Drive()).PlayBattle();
    Tap("home");
    WaitForScene(kLobby);
    Tap("settings");
    Tap("privacy");
    // Nothing here opens links, so the address is shown.
    WaitForText("Open this page in a browser");
    const std::vector<std::string> shown = Texts();
    Tap("ok");

    std::string url;
    std::ifstream journal(options.dataFolder / "reports/device.jsonl");
    for (std::string line; std::getline(journal, line);) {
        const Json entry = ParseJson(line);
        // Each match overwrites the last, so the newest link in the journal counts.
        if (entry["what"] == "openUrl") url = entry["url"].get<std::string>();
    }
    // Fatal, because the path below is cut out of the address by the length of this prefix.
    ASSERT_TRUE(url.starts_with("file:///")) << url;
    EXPECT_TRUE(desktop::IsSafeToOpen(url));
    const std::filesystem::path note = PercentDecode(url.substr(std::string_view("file://").size()));
    EXPECT_THAT(shown,
                testing::Contains(testing::HasSubstr(note.parent_path().string() + "/\nprivacy.html")));
    std::ostringstream page;
    page << std::ifstream(note).rdbuf();
    EXPECT_THAT(page.str(), testing::HasSubstr("<code>--server ADDRESS</code>"));

    // The folder is walked only after the game has quit, so files written on the way out are
    // checked too.
    Quit();
    const auto names = [&page](const std::string& what) {
        return page.str().find("<code>" + what + "</code>") != std::string::npos;
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path file = entry.path().lexically_relative(options.dataFolder);
        // What marks the folder as in use, and the test's own calendar.
        if (file == "lock" || file.string().starts_with("driver")) continue;
        // A file may be named itself or through its topmost folder: "reports/" covers
        // reports/device.jsonl.
        EXPECT_TRUE(names(file.string()) || names(file.begin()->string() + "/")) << file;
    }
}

TEST_F(Lobby, TheXpScreenEndsOnTheModelsXpAndLevel) {
    StartInLobby();
    // The pairs are xp and level. From {10, 1}, 120 more make 130; level 1 takes 15 and level 2
    // takes 100, which leaves 15 of 160 at level 3. From {990, 10}, 1020 fills the 1000 once and
    // the bar begins again at 20, but the level stays 10. An award of nothing changes nothing.
    struct Award {
        XpModel from;
        int xp;
        const char* metric;
        const char* level;
    };
    for (const Award& award : {Award{{10, 1}, 120, "15/160", "3"}, Award{{990, 10}, 30, "20/1000", "10"},
                               Award{{5, 2}, 0, "5/100", "2"}}) {
        (OndrixUtils::Journey().xpModel = award.from).AddXp(award.xp);
        // The model has its final values before the screen is loaded, so the texts must end on
        // what the model already holds.
        Drive().Load("RewardsChest");
        Tap("chest");
        WaitForButton("continue");
        EXPECT_THAT(Texts(), testing::IsSupersetOf<std::string>({award.metric, award.level}));
        Tap("continue");
        WaitForScene(kLobby);
    }
}

}  // namespace
}  // namespace torvik
