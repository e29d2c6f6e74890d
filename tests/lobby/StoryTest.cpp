// The conversation, the tutorial's pages and the story scenes off the player's road.
#include "core/EventsModel.h"
#include "core/analytics/EventData.h"
#include "engine/scene/Scenes.h"
#include "lobby/story/FTUEIntroScene.h"
#include "lobby/story/PopupManager.h"
#include "lobby/story/PuzzleLevelButtonManager.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/IniDataParser.h"
#include "tests/harness/Veteran.h"
#include "tests/stories/TapThrough.h"

namespace torvik {
namespace {

using testing::ElementsAre;

// The third response is blank, so the conversation offers two answers. One target is quoted and
// the other bare, and the same node also supplies the heading and next node that the piece unlock
// scene reads.
constexpr auto kScript = R"(
[Talk]
NodeType = NPCConversation
strNPCDialogText = Déjà vu: thirty letters or so.
strPlayerResponseText1 = Left
actPlayerResponseTargetNode1 = 'Pages'
strPlayerResponseText2 = Right
actPlayerResponseTargetNode2 = Lobby
strPlayerResponseText3 =
strHeadingText = The Rook
DefaultNextNode = 'Pages'

[Pages]
NodeType = FTUEBattle
)";

// Puts the player on a node of the small script above and records the journey steps and analytics
// events that follow.
class Story : public VeteranTest {
protected:
    // `edits` are laid over the node "Talk".
    void GoTo(std::string_view node, const std::string& edits = {}) {
        StartInLobby();
        // The script is laid over the running journey after the lobby has started and before the
        // node is looked up. The edits come second because a later merge wins key by key; with
        // none, the bare section header changes nothing.
        OndrixUtils::Journey().confPlayerJourney.Merge(Kestrin::IniDataParser().Parse(kScript));
        OndrixUtils::Journey().confPlayerJourney.Merge(Kestrin::IniDataParser().Parse("[Talk]\n" + edits));
        OndrixUtils::GoToNode(OndrixUtils::FindNode(node));
        // Subscribing after GoToNode keeps the arrival itself out of the list, so one answer
        // leaves exactly one entry, such as "Pages".
        EventsModel::PlayerJourneyNextStepDiscoveredEvent.Subscribe(
            &Scenes::Root(), [this](const PropertyCollection& next) { steps.push_back(next.NodeName()); });
        EventsModel::SendEvent.Subscribe(&Scenes::Root(),
                                         [this](const EventData& event) { events.push_back(event); });
        Step();
    }

    void Open(std::string_view scene) {
        GoTo("Talk");
        Drive().Load(scene);
        Step();
    }

    std::vector<std::string> steps;
    std::vector<EventData> events;
};

TEST_F(Story, AConversationTypesItsLineAndTakesOneAnswerAfterAMoment) {
    GoTo("Talk");
    // The line is 30 characters long. After 0.4 seconds its beginning stands there without its
    // end, and by 1.2 seconds it is complete, but the answers still hold back.
    Step(0.4);
    EXPECT_TRUE(HasText("Déjà vu"));
    EXPECT_FALSE(HasText("or so."));
    Step(0.8);
    EXPECT_TRUE(HasText("or so."));
    EXPECT_THAT(Buttons(), testing::IsEmpty());
    EXPECT_EQ(sounds.Count("sfxHey"), 1);
    EXPECT_EQ(sounds.Count("sfxNPCConversationStarting"), 0);

    Step(0.7);
    EXPECT_THAT(Buttons(), ElementsAre("answer1", "answer2"));
    // Both answers are tapped with no step between them, and the first one has to win.
    Drive().Tap("answer1");
    Drive().Tap("answer2");
    Step(1);
    EXPECT_THAT(steps, ElementsAre("Pages"));
}

TEST_F(Story, ABrokenConversationIsLoggedAndPlayStillStartsABattle) {
    const std::pair<const char*, const char*> faults[] = {
        {"actPlayerResponseTargetNode1 = Nowhere", "\"Nowhere\", which cannot be played"},
        {"strPlayerResponseText1 =\nactPlayerResponseTargetNode1 =",
         "The first response option can never be empty"},
    };
    for (const auto& [edits, error] : faults) {
        // Each fault is met both early in a player's career and later on, and either way the tap
        // must still lead to matchmaking.
        for (const int battles : {2, 8}) {
            SetPref("progress-matchCount", battles);
            SetPref("progress-node", "Duel");
            // The same error is logged again in the second round, so each round compares with the
            // count from before it.
            const int before = log.Count(error);
            GoTo("Talk", edits);
            // There is a first answer to tap even when its text has been blanked.
            Tap("answer1");
            TapThrough(*this, [&] { return HasScene(kMatchmaking); }, {"play"});
            EXPECT_EQ(log.Count(error), before + 1);
            Quit();
        }
    }
}

TEST_F(Story, TheTutorialReportsEachPageOnceAndEndsInTheLobby) {
    using AnalyticsEventBuilders::BuildMilestone;
    GoTo("Pages");
    Step();
    EXPECT_FALSE(HasButton("previous"));
    Tap("next");
    Tap("previous");
    EXPECT_TRUE(HasText("The Duel"));
    EXPECT_FALSE(HasButton("previous"));
    Tap("next");
    EXPECT_FALSE(HasText("The Duel"));
    // The pages were seen in the order 1, 2, 1, 2, yet each is reported once.
    EXPECT_THAT(events, ElementsAre(BuildMilestone("battle_ftue", "stage_", 1),
                                    BuildMilestone("battle_ftue", "stage_", 2)));

    Tap("close");
    // The click names stage 2, the page that was open when the tutorial was closed.
    EXPECT_EQ(events.at(2),
              AnalyticsEventBuilders::Build_UI_CLICK_Event("ftue_close_button", "ftue_stage_2"));
    WaitForScene(kLobby);
}

TEST_F(Story, TheIntroHandsOverOnceHoweverItEnds) {
    Open("IntroScene");
    // With the steps above, the handover falls between 5.3 and 5.7 seconds.
    Step(5.3);
    EXPECT_THAT(steps, testing::IsEmpty());
    Step(0.4);
    EXPECT_THAT(steps, ElementsAre("Pages"));

    // The list outlives the first scene, so it is cleared to count the second handover alone.
    steps.clear();
    Open("IntroScene");
    FTUEIntroScene& intro = Scenes::FindComponent<FTUEIntroScene>();
    // The end of the animation and two requests to skip arrive together, and they may produce one
    // step between them.
    intro.OnAimationDone();
    intro.OnFtueSkipRequest();
    intro.OnFtueSkipRequest();
    EXPECT_THAT(steps, ElementsAre("Pages"));
}

TEST_F(Story, APieceUnlockReadsItsNode) {
    Open("PieceUnlockScene");
    EXPECT_TRUE(HasText("The Rook"));
    Tap("next");
    EXPECT_THAT(steps, ElementsAre("Pages"));
}

TEST_F(Story, TheJourneyPopupRunsItsActionAndGoes) {
    GoTo("Talk");
    int runs = 0;
    // The popup's text, button and action must be in place before its scene is loaded. The action
    // counts its runs in a local variable, so it must not run after the test.
    OndrixUtils::popupConfig() = {"Mind the bishop.", "Noted", Action::Unowned([&runs] { ++runs; })};
    Drive().Load("JourneyPopupScene");
    WaitForText("Mind the bishop.");
    Tap("ok");
    Step();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(HasText("Noted"));
}

TEST_F(Story, ALevelButtonStartsItsNodeAfterTheTransition) {
    Open("LevelSelectScene");
    PropertyCollection& node = Scenes::FindComponent<PuzzleLevelButtonManager>()->confActActivityNode;
    // Takes the node out of the button and leaves an empty one behind: the first tap can only log
    // the missing target, and the second works once the node is put back.
    const PropertyCollection first = std::exchange(node, {});
    Tap("Button");
    EXPECT_EQ(log.Count("the target activity NodeID has not been set"), 1);

    node = first;
    Tap("Button");
    // The node starts between 1.5 and 1.7 seconds after the tap; before that the transition is
    // still running.
    Step(1.5);
    EXPECT_THAT(steps, testing::IsEmpty());
    Step(0.2);
    EXPECT_THAT(steps, ElementsAre("M_1"));
}

}  // namespace
}  // namespace torvik
