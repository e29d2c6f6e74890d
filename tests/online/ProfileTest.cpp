/*
 * Drives the profile page, its name and avatar editors, the booster stock and the league boards
 * through the game's own buttons and texts, with a rival account to compete for names. The name
 * tests begin with OpenNameEditor, which also starts counting reported renames; Enter then
 * replaces the text and tells whether OK is offered, and RivalTakes occupies a name on the server.
 * The league tests win a battle, move the clock a week on and compare the wallet with what it held
 * before the reward. The countdown is tested as a plain function, with no game running.
 */
#include "core/EventsModel.h"
#include "core/analytics/EventData.h"
#include "online/leagues/LeaderBoardReward.h"
#include "online/leagues/LeagueClock.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/online/LiveTest.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;

class Profile : public LiveTest {
protected:
    void OpenNameEditor() {
        StartInLobby();
        // The comparison adds 1 for a successful edit and 0 for other events, so a refused change
        // leaves the count alone. The game has to be running first, as the subscription belongs to
        // its scene root.
        EventsModel::SendEvent.Subscribe(&Scenes::Root(), [this](const EventData& event) {
            renames += event == AnalyticsEventBuilders::Build_UI_CLICK_Event("name_edit_successful",
                                                                             "player_profile_screen");
        });
        Tap("profile");
        Tap("editName");
    }

    // Returns whether OK is on offer once the server has answered.
    bool Enter(const std::string& name) {
        // Nine presses empty the field, since it holds no more than nine characters.
        for (int i = 0; i < 9; ++i) Drive().Post(Input::KeyPress{Key::Backspace});
        Type(name);
        Step(0.2);
        return HasButton("ok");
    }

    void RivalTakes(const std::string& name) {
        // The call below uses the rival's session, so the sign-in has to be over.
        WaitUntil([&] { return Rival().IsIdle(); }, "the rival's sign-in");
        Rival().Server().Rpc(Rival().session, "change_username", R"({"username":")" + name + "\"}");
        Step(0.2);
    }

    int renames = 0;
};

TEST_F(Profile, OnlyAFreeNameOfFourToNineCharactersIsAcceptedAndItIsKept) {
    OpenNameEditor();
    // Taken in capitals, it must also block other cases, full-width letters and Cyrillic
    // look-alikes. Padding with spaces or hiding U+202E inside must not help either, and four
    // zero-width spaces are not a name although they number four.
    RivalTakes("TAKEN");
    // Dewi and Matilda are bots on the boards.
    for (const char* name : {"abc", "PlYr1234", "Taken", "ТАКЕN", "ｔａｋｅｎ", "\u200B\u200B\u200B\u200B",
                             "  taken  ", "ta\u202Eken", "dewi", "Dеwi", "matilda"}) {
        EXPECT_FALSE(Enter(name)) << name;
    }
    // Ten characters are typed and nine kept: "<S>Rookery" becomes "<S>Rooker", which the server
    // holds in small letters. The brackets have to appear as text.
    EXPECT_TRUE(Enter("<S>Rookery"));
    Press(Key::Enter);
    WaitForButton("editName");
    EXPECT_EQ(renames, 1);

    StartInLobby();
    EXPECT_THAT(Texts(), testing::Contains("<s>rooker"));
}

// The server keeps them in plain letters, which the editor must take for the name it asked for.
TEST_F(Profile, ANameInFullWidthOrWithALigatureIsChangedAndTheEditorCloses) {
    OpenNameEditor();
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"ｂｉｓｈｏｐ", "bishop"}, {"ﬁnchley", "finchley"}}) {
        // The ligature is a single character, so "ﬁnchley" is typed as seven and kept as eight.
        ASSERT_TRUE(Enter(typed)) << typed;
        Tap("ok");
        WaitForButton("editName");
        EXPECT_EQ(Server().selfUsername(), kept);
        EXPECT_TRUE(HasText(kept)) << kept;
        // Opens the editor again for the next name.
        Tap("editName");
    }
    EXPECT_EQ(renames, 2);
}

// Each a letter and its accent, which a person counts as one.
TEST_F(Profile, ANameIsCutAtNineCharactersAsAPersonCountsThem) {
    OpenNameEditor();
    std::string accented;
    for (int i = 0; i < 10; ++i) accented += "e\u0301";
    EXPECT_TRUE(Enter(accented));
    // Each pair takes three bytes, one for the letter and two for the accent. Of 30 bytes, 30 / 10
    // * 9 = 27 remain, which is nine whole pairs with no accent cut off.
    EXPECT_THAT(Texts(), testing::Contains(accented.substr(0, accented.size() / 10 * 9)));
}

TEST_F(Profile, ALateAnswerAboutAnEarlierTextIsIgnored) {
    OpenNameEditor();
    Enter("abc");
    // "abcd" is long enough to be accepted, but the backspace follows before its answer is
    // awaited. That answer must not offer OK for "abc".
    Drive().Post(Input::Typed{"d"});
    Press(Key::Backspace);
    Step(0.5);
    EXPECT_FALSE(HasButton("ok"));
}

TEST_F(Profile, ARefusedChangeLeavesTheEditorOpenAndIsNotReported) {
    OpenNameEditor();
    ASSERT_TRUE(Enter("bishop"));
    // The name was free when the editor checked it and is lost before OK, so the refusal comes
    // from the change itself.
    RivalTakes("BISHOP");
    Tap("ok");
    WaitForText("Failed to update your username");
    // This OK closes the message; the name field behind it must still be there.
    Tap("ok");
    Step(0.5);
    EXPECT_TRUE(HasButton("name"));
    EXPECT_EQ(renames, 0);
}

TEST_F(Profile, AnotherAvatarIsChosenAndReachesTheAccount) {
    StartInLobby();
    Tap("profile");
    Tap("editAvatar");
    WaitForButton("avatar-zero");
    EXPECT_FALSE(HasButton("ok"));
    Tap("avatar-panda");
    Tap("ok");
    WaitForButton("editAvatar");
    StartInLobby();
    EXPECT_EQ(Server().selfMetaData()->profile.dp, "panda");
}

TEST_F(Profile, TheStockCountsWhatIsOwnedAndLeadsToTheStoresBoosters) {
    SetPref("inventory-retryCount", 37);
    StartInLobby();
    Tap("profile");
    WaitForText("37");
    Tap("addRetry");
    WaitForScene("IAPStore");
    WaitForButton("getRetryPack");
    // The bundle at the store's top is out of view, which shows that the store opened further
    // down.
    EXPECT_FALSE(HasButton("buyBundleSmall"));

    // Opened any other way, the store starts at its top.
    Tap("close");
    WaitForButton("addHint");
    Tap("close");
    Drive().Load("IAPStore");
    WaitForButton("buyBundleSmall");
}

TEST(LeagueClock, CountsWholeDaysHoursAndMinutes) {
    const UtcTime now = std::chrono::sys_days(2031y / 3 / 14) + 18h + 50min + 30s;
    // From 18:50:30 on the 14th it is 2 days, 5 hours, 9 minutes and 30 seconds; the seconds are
    // dropped. The next line names the same instant with an offset, a past one gives zeros, and an
    // empty text gives no countdown at all.
    EXPECT_EQ(Leaderboard::CountdownTo("2031-03-17T00:00:00Z", now), "02d  05h 09m");
    EXPECT_EQ(Leaderboard::CountdownTo("2031-03-17T02:00:00+02:00", now), "02d  05h 09m");
    EXPECT_EQ(Leaderboard::CountdownTo("2031-03-10T00:00:00Z", now), "00d  00h 00m");
    EXPECT_EQ(Leaderboard::CountdownTo("", now), std::nullopt);
}

class Leagues : public VeteranTest {
public:
    Leagues() { LeaveTheBoardsToRealPlayers(); }
};

TEST_F(Leagues, AWinShowsOnBothBoardsAndTheFinishedWeekPaysOnce) {
    StartInLobby();
    Tap("play");
    BattlePlayer(Drive()).PlayBattle();
    Tap("home");
    OpenTab("tabLeague");
    WaitForText("Ends in 04d");
    EXPECT_THAT(Texts(), testing::IsSupersetOf<std::string>({"Bronze League", "2000", "Arena 1"}));
    Tap("world");
    WaitForText("Hall of Fame");
    EXPECT_FALSE(HasText("Bronze League"));

    const int before = Coins();
    // The week runs out while the game is closed, so the reward has to be found at the next start.
    Quit();
    AdvanceClock(7 * 24h);
    StartInLobby();
    WaitForText("Weekly Tournament Reward!");
    EXPECT_EQ(Coins(), before + 2000);

    // Ended abruptly after the payment, the game must not pay again; a second reward would make it
    // before + 4000.
    Kill();
    StartInLobby();
    OpenTab("tabLeague");
    WaitForText("Silver League");
    EXPECT_EQ(Coins(), before + 2000);
}

TEST_F(Leagues, ClaimsMadeAtOnceArePaidOnce) {
    const int before = WinABattleAndSitOutTheWeek();
    StartInLobby();
    const auto reward = Scenes::FindComponent<LeaderBoardReward>();
    reward->Trigger();
    // No frame runs between the two claims, so the second is made before the first can be seen to
    // finish.
    reward->Trigger();
    WaitForText("Weekly Tournament Reward!");
    Step(3);
    EXPECT_EQ(Coins(), before + 2000);
}

TEST_F(Leagues, OfflineAfterTheWeeksEndTheTabKeepsTheKnownLeague) {
    StartInLobby();
    OpenTab("tabLeague");
    // The weekly board was loaded with the tab. Returning to it offline, with its week over,
    // leaves only what is already known to show.
    Tap("world");
    AdvanceClock(7 * 24h);
    SetNetwork(false);
    Tap("weekly");
    Step(0.5);
    EXPECT_TRUE(HasText("Bronze League"));
}

}  // namespace
}  // namespace torvik
