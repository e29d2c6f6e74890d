// Inviting a friend, and following an invitation.
#include "online/friendly/TextShare.h"
#include "platform/device/Device.h"
#include "platform/device/ShareSheet.h"
#include "tests/online/LiveTest.h"

namespace torvik {
namespace {

class Friendly : public LiveTest {
public:
    // Answers with the room.
    std::string Invite() {
        // Leaves the share sheet open, so callers go on by tapping "ok" or "close", or by a change
        // of focus. The room id is read after the share text is on screen, since it is set while
        // the invitation is being made.
        Tap("friendly");
        Tap("hard");
        Tap("confirm");
        WaitForText("Get game from this link: ");
        return GameRuntimeData::friendlyRoomId();
    }
};

TEST_F(Friendly, TheInvitedFriendPlaysAWholeBattleForNoFee) {
    StartInLobby();
    const std::string room = Invite();
    // Spelled out by hand rather than built with TextShare, so that a change in the link's format
    // fails here. HARD comes from the strength tapped in Invite().
    const std::string link = "https://torvik.links.example/?link=https://play.torvik.example?roomid~" + room +
                             "$l~HARD&apn=example.torvik&ibi=example.torvik&ofl=https://torvik.example";
    EXPECT_TRUE(HasText(link));
    EXPECT_TRUE(HasText("A friend needs a server"));
    // Quoted, since a shell would act on the link's '$' and '&'.
    EXPECT_EQ(Drive().Clipboard(), "Get game from this link: " + link +
                                       "\n\nTo join, run: scripts/play --server ADDRESS '" + link + "'");
    Tap("ok");
    // The wait for the friend counts down from two minutes, so this is the clock one second in.
    WaitForText("01:59");
    EXPECT_TRUE(HasText("HARD"));
    EXPECT_EQ(log.Count("Share completed: sheet closed"), 1);

    Rival().Join(room);
    WaitForScene(kBattle);
    EXPECT_TRUE(Battle().isPvF());
    SolveFrom(0);
    EXPECT_EQ(Result().MatchOutcome, Outcome::PLAYER_WON);
    // The winner's coins are where they began: a friendly battle takes no fee and pays no net
    // prize.
    EXPECT_EQ(Coins(), kCoins);
}

// The link arrives here while the game is running, through onActivated. The rival's room must
// exist first, hence the wait for its matchId, which is empty until the room has been opened.
TEST_F(Friendly, ALinkLeadsStraightToTheWaitingFriend) {
    Start();
    Rival().OpenRoom("EASY");
    WaitUntil([&] { return !Rival().matchId.empty(); }, "the room");
    Platform::Current().appLinks->onActivated.Raise(TextShare::GetMatchLink(Rival().matchId, "EASY"));
    WaitForText(text::ToLower(Rival().user.username));
    WaitForScene(kBattle);
    EXPECT_TRUE(Battle().isPvF());
    WaitForPuzzle(0);
}

TEST_F(Friendly, ABadLinkEndsInAMessageAndTheLobby) {
    // The first three carry no value after "roomid~" and fail as links. The last three do name a
    // room, so they get as far as the answer that no such room is open, even with broken UTF-8,
    // markup or 100,000 characters in them.
    const std::pair<std::string, std::string> links[] = {
        {"nonsense", "The match link is invalid."},
        {"https://torvik.links.example/", "The match link is invalid."},
        {"x?roomid$l", "The match link is invalid."},
        {"x?roomid~gone$l~EASY", "has either expired or invalid"},
        {"x?roomid~\xff\"{}$l~<color=red>", "has either expired or invalid"},
        {"x?roomid~" + std::string(100'000, 'a') + "$l~EASY", "has either expired or invalid"},
    };
    for (const auto& [link, message] : links) {
        // The link is handed over as a start option, so the game must be started again for each
        // one.
        options.link = link;
        Restart();
        WaitForText(message);
        Tap("ok");
        WaitForScene(kLobby);
        EXPECT_FALSE(Battle().isPlaying());
    }
}

TEST_F(Friendly, ARoomIsClosedByCancellingOrByWaitingInVain) {
    StartInLobby();
    for (const bool cancels : {true, false}) {
        const std::string room = Invite();
        // Coming back from another app counts as having shared.
        SetFocus(false);
        SetFocus(true);
        WaitForScene(kMatchmaking);
        // Both rounds share one log, so the second round finds the first round's line as well.
        EXPECT_EQ(log.Count("Share completed: focus regained"), cancels ? 1 : 2);
        if (cancels) {
            Tap("close");
        } else {
            // After 119 seconds the room is still waiting; the lobby must follow within 3 more,
            // which brackets the two-minute limit from both sides.
            Step(119);
            EXPECT_TRUE(HasScene(kMatchmaking));
        }
        WaitForScene(kLobby, 3);

        // The first round leaves a failure behind, which would make the second round's count 2.
        // Joining by the old id shows that the room is gone for others too, not just on the
        // player's screen.
        Rival().failures.clear();
        Rival().Join(room);
        Step(1);
        EXPECT_EQ(Rival().failures.size(), 1U);
        EXPECT_FALSE(Battle().isPlaying());
    }
}

TEST_F(Friendly, ADismissedInvitationLeavesNothingBehind) {
    StartInLobby();
    Invite();
    Tap("close");
    WaitForButton("play");
    EXPECT_EQ(GameRuntimeData::friendlyRoomId(), "");
    EXPECT_FALSE(Battle().isPlaying());
}

TEST_F(Friendly, ARoomThatExpiredBehindTheSheetIsForgotten) {
    StartInLobby();
    Invite();
    // The clock jumps while the sheet is still open, so the player learns of the expiry on tapping
    // "ok".
    AdvanceClock(std::chrono::minutes(11));
    Step(1);
    Tap("ok");
    WaitForText("has either expired or invalid");
    EXPECT_EQ(GameRuntimeData::friendlyRoomId(), "");
    EXPECT_FALSE(Battle().isPlaying());
}

TEST_F(Friendly, WithoutAShareSheetEveryShareCompletesAtOnce) {
    StartInLobby();
    // With the plain ShareSheet there is no "ok" to tap: confirming leads straight to matchmaking.
    // The second round shows that closing the first leaves the way open for another.
    Platform::Current().shareSheet = std::make_shared<ShareSheet>();
    for (int share = 0; share < 2; ++share) {
        Tap("friendly");
        Tap("confirm");
        WaitForScene(kMatchmaking);
        // No strength is tapped here, so this is the one preselected.
        WaitForText("MEDIUM");
        Tap("close");
    }
}

TEST_F(Friendly, TheFirstBattlesComeFirst) {
    // Set before the start, and one short of the two battles that the message asks for.
    SetPref("progress-matchCount", 1);
    StartInLobby();
    Tap("friendly");
    WaitForText("Complete first 2 battles to play with a friend !!");
}

}  // namespace
}  // namespace torvik
