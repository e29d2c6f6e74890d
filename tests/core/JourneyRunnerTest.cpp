/*
 * Runs the game on a small journey script and checks where it starts, which scene a node leads to
 * and what is saved. The saved preferences are the link between runs: a test quits, may change
 * them, and starts again to see what the game makes of them. The last tests read and write room
 * links without starting the game.
 */
#include "core/device/DeepLinkService.h"
#include "engine/Engine.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/JourneyRules.h"
#include "online/battle/PVPGameManager.h"
#include "online/friendly/TextShare.h"
#include "platform/Settings.h"
#include "platform/services/ServerTrust.h"
#include "support/Paths.h"
#include "tests/core/StartedGame.h"

namespace torvik {
namespace {

using namespace OndrixUtils;

constexpr const char* kTalk = "NPCConversationScene";
constexpr const char* kMatchmaking = "MatchMakingSim_Torvik";

class JourneyRunner : public StartedGame {
public:
    JourneyRunner() {
        // Script and saved node are set before any start, so the first run in a test begins at
        // Hello unless the test saves another node.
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
        // Quitting first turns each call into a restart that knows only what was saved.
        Quit();
        StartWithBareScenes();
        WaitForScene(scene);
    }

    // One step must be enough for the node's scene to become the active one. Skippable nodes lead
    // on within that step, so the scene given may belong to a later node.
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

    // From Lesson, whose script sets boolExitToLobby, the way to M_1 ends in the lobby and not in
    // matchmaking. M_1 is still saved, so the journey goes on from there.
    Go("M_1", kLobby);
    EXPECT_EQ(TextPref("progress-node"), "M_1");
    EXPECT_EQ(IntPref("progress-ftueComplete"), 1);
    StartAt(kLobby);
    EXPECT_FALSE(HasText("CHESS PUZZLE DUELS"));
}

// Play leads on from the saved node, after the lobby has asked for the fee and the player has chosen to play.
TEST_F(JourneyRunner, ResumesInTheLobbyWhereABattleIsNext) {
    // Hop only passes on to M_1, so it counts as a battle and opens the lobby. The start itself
    // must leave the saved node alone: Hop stays Hop.
    for (const auto& [node, scene] : {std::pair{"Hello", kTalk}, {"Hop", kLobby}, {"M_1", kLobby}}) {
        SetPref("progress-node", node);
        StartAt(scene);
        EXPECT_EQ(TextPref("progress-node"), node);
    }
}

TEST_F(JourneyRunner, SavesOnlyTheNodesThatCount) {
    StartAt(kTalk);
    // Hop is skipped on the way, so the node saved is M_1, where the journey came to rest.
    Go("Hop", kMatchmaking);
    EXPECT_EQ(TextPref("progress-node"), "M_1");
    EXPECT_EQ(IntPref("progress-chapterCount"), 1);
    // The script sets boolSkipProgressSave for this node: its scene opens, but the saved node
    // stays where it was.
    Go("Aside", kTalk);
    EXPECT_EQ(TextPref("progress-node"), "M_1");

    DI::di().pvpGameManager->OnPvbStart();
    // While a battle against the bot is on, a node handed over for saving is ignored.
    SaveProgressNode("Hello");
    DI::di().pvpGameManager->OnGameExit();
    EXPECT_EQ(TextPref("progress-node"), "M_1");

    // Once the journey is completed, End stays the saved node. Neither the battle it leads on to
    // nor the later visit to Hello replaces it.
    Go("End", kMatchmaking);
    Go("Hello", kTalk);
    EXPECT_EQ(TextPref("progress-node"), "End");
}

// The same save call gives two results, depending on the battle under way: a friendly one leaves
// the tutorial open, one against the bot closes it.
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
    // Both failures must come before any scene is changed, so that the player stays where they
    // were.
    EXPECT_TRUE(HasScene(kTalk));
}

TEST_F(JourneyRunner, BeginsAgainWhenTheSavedNodeIsGone) {
    SetPref("progress-node", "Retired");
    StartAt(kTalk);
    // Retired is not in the script, so the game logs it, tells the player and starts over at the
    // manifest's start point, which is then saved.
    EXPECT_EQ(log.Count("Unable to resume from player progress :: lastNode = Retired"), 1);
    EXPECT_TRUE(HasText("Journey Updated"));
    EXPECT_EQ(TextPref("progress-node"), "Hello");
}

// With Lobby as the start point and an unknown saved node there is no battle to resume. The first
// start must therefore save M_1, or Play would have nowhere to go.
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
        // Changed while the game is down, so that the next start reads it. The same old room gives
        // different messages with five matches played and with one.
        SetPref("progress-matchCount", matches);
        StartWithBareScenes();
        WaitForText(message);
        Tap("ok");
        WaitForScene(kTalk);
    }
}

TEST(RoomLinks, CarryARoomADifficultyAndTheServersFingerprint) {
    const std::string fingerprint(64, 'c');
    EXPECT_EQ(RoomLink::Parse("x?roomid~a1.b$l~HARD"), (RoomLink{"a1.b", "HARD"}));
    // The keys of the first two parts do not matter. The room is the text after the first tilde,
    // so ~a~z gives a, and an empty difficulty is accepted as long as its tilde is there.
    EXPECT_EQ(RoomLink::Parse("x?~a~z$any~"), (RoomLink{"a", ""}));
    EXPECT_EQ(RoomLink::Parse("x?roomid~a$l~EASY$fp~" + fingerprint), (RoomLink{"a", "EASY", fingerprint}));
    // Both room and difficulty parts are required. A third part must be called fp and hold exactly
    // 64 characters in lower case, so 63, 65 or capitals void the whole link, as does a fourth
    // part.
    for (const std::string& link : std::vector<std::string>{
             "", "x", "x?", "x?r~a", "x?r~a$l~b$c~d", "x?r~a$l", "x?r$l~b",
             "x?r~a$l~b$fp~" + fingerprint.substr(1), "x?r~a$l~b$fp~" + fingerprint + "0",
             "x?r~a$l~b$fp~" + std::string(64, 'C'), "x?r~a$l~b$fp~" + fingerprint + "$d"}) {
        EXPECT_EQ(RoomLink::Parse(link), std::nullopt) << link;
    }
}

// The friend's game reads back the fingerprint of the server that the host's game trusts.
TEST(RoomLinks, AnInvitationHandsOnTheServersFingerprint) {
    struct Trusted final : ServerTrust {
        std::string Fingerprint() const override { return std::string(64, 'e'); }
        std::optional<Refusal> TakeRefusal() override { return std::nullopt; }
        std::optional<Refusal> StandingRefusal() const override { return std::nullopt; }
    };
    const Engine engine;
    Platform::Current().settings =
        std::make_shared<Settings>(Settings::Load(ProjectFolder() / "content/settings.json"));
    // The round without a server has to come first, because the trust installed in the second
    // round stays in place.
    for (const bool isThroughServer : {false, true}) {
        if (isThroughServer) Platform::Current().serverTrust = std::make_shared<Trusted>();
        const std::string text = TextShare::GetMatchLink("4f2a9c1d", "HARD");
        // Takes the friend's way: the link is cut out of the message at "http", freed from its
        // dynamic wrapper by the suffix in the settings, and only then parsed.
        const std::string link = DeepLinkService::Unwrap(
            text.substr(text.find("http")), Platform::Current().settings->invitations.dynamicLinkSuffix);
        EXPECT_EQ(RoomLink::Parse(link),
                  (RoomLink{"4f2a9c1d", "HARD", isThroughServer ? std::string(64, 'e') : ""}));
    }
}

}  // namespace
}  // namespace torvik
