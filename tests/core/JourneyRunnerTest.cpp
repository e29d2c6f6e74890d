#include "match/journey/JourneyProgress.h"
#include "match/journey/JourneyRules.h"
#include "online/battle/PVPGameManager.h"
#include "tests/core/StartedGame.h"

namespace torvik {
namespace {

using namespace OndrixUtils;

constexpr const char* kTalk = "NPCConversationScene";
constexpr const char* kMatchmaking = "MatchMakingSim_Torvik";

class JourneyRunner : public StartedGame {
public:
    JourneyRunner() {
        SetPref("progress-node", "");
        Replace(kScript, R"(
            [manifest]
            JourneyStartPoint = Hello
            [Hello]
            NodeType = NPCConversation
            [Lesson]
            NodeType = FTUEBattle
            markFtueComplete = yes
            boolExitToLobby = 1
            [Aside]
            NodeType = NPCConversation
            boolSkipProgressSave = true
            [Hop]
            NodeType = Skippable
            DefaultNextNode = 'M_1'
            [M_1]
            NodeType = Torvik
            [End]
            NodeType = CompletedAll
            DefaultNextNode = M_1
            [Puzzle]
            NodeType = ContentPuzzle
        )");
    }

    void StartAt(const char* scene) {
        Quit();
        StartWithBareScenes();
        WaitForScene(scene);
    }

    void Go(const char* node, const char* scene) {
        GoToNode(FindNode(node));
        Step();
        EXPECT_EQ(Scenes::ActiveName(), scene) << node;
    }
};

TEST_F(JourneyRunner, ResumesTheTutorialAndAfterItStartsInTheLobby) {
    StartAt(kTalk);
    Go("Lesson", "Ftue_PuzzleV2");
    StartAt("Ftue_PuzzleV2");

    Go("M_1", kLobby);
    EXPECT_EQ(TextPref("progress-node"), "M_1");
    EXPECT_EQ(IntPref("progress-ftueComplete"), 1);
    StartAt(kLobby);
    EXPECT_FALSE(HasText("CHESS PUZZLE DUELS"));
}

TEST_F(JourneyRunner, SavesOnlyTheNodesThatCount) {
    StartAt(kTalk);
    Go("Hop", kMatchmaking);
    EXPECT_EQ(TextPref("progress-node"), "M_1");
    EXPECT_EQ(IntPref("progress-chapterCount"), 1);
    Go("Aside", kTalk);
    EXPECT_EQ(TextPref("progress-node"), "M_1");

    DI::di().pvpGameManager->OnPvbStart();
    SaveProgressNode("Hello");
    DI::di().pvpGameManager->OnGameExit();
    EXPECT_EQ(TextPref("progress-node"), "M_1");

    Go("End", kMatchmaking);
    Go("Hello", kTalk);
    EXPECT_EQ(TextPref("progress-node"), "End");
}

TEST_F(JourneyRunner, AMatchmadeBattleEndsATutorialThatFriendlyOnesOutran) {
    StartAt(kTalk);
    DI::di().pvpGameManager->OnPvfStart();
    SaveProgressExceptNode();
    EXPECT_EQ(IntPref("progress-ftueComplete"), 0);
    DI::di().pvpGameManager->OnPvbStart();
    SaveProgressExceptNode();
    EXPECT_EQ(IntPref("progress-ftueComplete"), 1);
}

TEST_F(JourneyRunner, StaysPutForANodeItCannotExecute) {
    StartAt(kTalk);
    EXPECT_THAT([] { GoToNode(FindNode("Puzzle")); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::EndsWith("no implementation yet: ContentPuzzle")));
    EXPECT_THAT([] { GoToNode(FindNode("Gone")); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("not defined")));
    Step();
    EXPECT_TRUE(HasScene(kTalk));
}

TEST_F(JourneyRunner, BeginsAgainWhenTheSavedNodeIsGone) {
    SetPref("progress-node", "Retired");
    StartAt(kTalk);
    EXPECT_EQ(log.Count("Unable to resume from player progress :: lastNode = Retired"), 1);
    EXPECT_TRUE(HasText("Journey Updated"));
    EXPECT_EQ(TextPref("progress-node"), "Hello");
}

TEST_F(JourneyRunner, LeavesPlayABattleToLeadToWhenTheJourneyStartsInTheLobby) {
    Replace(kScript, "[manifest]\nJourneyStartPoint = Lobby\n[M_1]\nNodeType = Torvik\n");
    SetPref("progress-node", "Retired");
    SetPref("progress-ftueComplete", 1);
    StartAt(kLobby);
    EXPECT_EQ(TextPref("progress-node"), "M_1");
}

TEST_F(JourneyRunner, GoesOnAfterALinkThatLeadsNowhere) {
    for (const auto& [link, matches, message] :
         {std::tuple{"https://play.torvik.example", 5, "The match link is invalid."},
          std::tuple{"https://play.torvik.example?roomid~old$l~EASY", 5, "has either expired or invalid."},
          std::tuple{"https://play.torvik.example?roomid~old$l~EASY", 1,
                     "complete first two tutorial matches"}}) {
        Quit();
        options.link = link;
        SetPref("progress-matchCount", matches);
        StartWithBareScenes();
        WaitForText(message);
        Tap("ok");
        WaitForScene(kTalk);
    }
}

TEST(RoomLinks, CarryARoomAndADifficulty) {
    EXPECT_EQ(RoomLink::Parse("x?roomid~a1.b$l~HARD"), (RoomLink{"a1.b", "HARD"}));
    EXPECT_EQ(RoomLink::Parse("x?~a~z$any~"), (RoomLink{"a", ""}));
    for (const char* link : {"", "x", "x?", "x?r~a", "x?r~a$l~b$c~d", "x?r~a$l", "x?r$l~b"}) {
        EXPECT_EQ(RoomLink::Parse(link), std::nullopt) << link;
    }
}

}  // namespace
}  // namespace torvik
