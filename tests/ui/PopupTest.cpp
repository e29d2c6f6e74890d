/*
 * Raises popup requests as events and checks what the player can then read and tap. A handler
 * picks a request up a frame later, shows the popup over a touch blocker, and decides what happens
 * when another popup is already open. PopupLayer tests the layer the game uses, PopupRouter a
 * handler with a small table of its own, and the plain Popups fixture has no handler until a test
 * adds one. Whether a popup and its blocker are really gone is judged by IsIdle, through a button
 * that lies behind them.
 */
#include "core/EventsModel.h"
#include "core/analytics/EventData.h"
#include "core/popups/PopupModels.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlays/GenericPopups.h"
#include "tests/ui/UiTest.h"
#include "ui/popups/OneButtonPopup.h"
#include "ui/popups/PopupHandler.h"

namespace torvik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Popups : public UiTest {
protected:
    // This button is the probe for IsIdle: it can be reached only while no blocker covers the
    // scene. It hangs on the root and not on a scene, so it is still there after a scene change.
    Popups() { scenes::AddButton(AddNode(), "behind", "").node.SetOffset({0, -800}); }

    // The frame is part of showing, since a request has no visible effect before it. Tests that
    // need the moment in between raise the event themselves.
    void Show(PopupType type, const std::any& config) {
        EventsModel::ShowPopup.Raise(type, config);
        Frame();
    }
    // The text doubles as the diary entry, so a tap on the button tells which message was
    // answered.
    PopupModels::MessagePopupOneButtonModel Message(const std::string& text) {
        return {"Title", text, Note(text), "OK"};
    }
    PopupModels::OfflinePopupModel Offline() { return {Note("retry"), "Try Again"}; }
    // The comparison is with the whole list, so one button too many also means that the layer
    // isn't idle.
    static bool IsIdle() { return Buttons() == std::vector<std::string>{"behind"}; }
};

class PopupLayer : public Popups {
protected:
    PopupLayer() { scenes::AddPopupLayer(Scenes::Root()); }
};

TEST_F(PopupLayer, AMessageShowsAFrameLaterBlocksTheSceneAndClosesBeforeItsAction) {
    bool wasIdle = false;
    auto message = Message("<s>as written</s>");
    // Looks at the screen from within the button's action, which proves that popup and blocker are
    // gone before the action runs.
    message.okButtonClick = Action::Unowned([&] { wasIdle = IsIdle(); });
    EventsModel::ShowPopup.Raise(PopupType::MESSAGE_ONE_BUTTON, message);
    EXPECT_TRUE(IsIdle());
    Frame();
    EXPECT_THAT(Buttons(), ElementsAre("ok"));
    // The tags are shown as plain characters and not taken for markup.
    EXPECT_THAT(Texts(), Contains("<s>as written</s>"));
    EXPECT_EQ(sounds.Count("PopupOpen"), 1);
    Tap("ok");
    EXPECT_TRUE(wasIdle);
}

TEST_F(PopupLayer, TheOfflinePopupReplacesAnyOtherAndGivesWayToNone) {
    Show(PopupType::MESSAGE_ONE_BUTTON, Message("first"));
    Show(PopupType::NO_NETWORK, Offline());
    Show(PopupType::MESSAGE_ONE_BUTTON, Message("second"));
    // The second message is refused with an error and not queued. The first was replaced for good,
    // which is why the layer is idle after the retry.
    EXPECT_THAT(log.Errors(), ElementsAre("Can't display popupmessage, another popup is Active!"));
    Tap("tryAgain");
    engine.StepFor(1);
    EXPECT_THAT(diary, ElementsAre("retry"));
    EXPECT_TRUE(IsIdle());
}

// It ranks below the server's message, yet it is the only way on: it waits its turn, and it comes back after
// a popup that took its place. It tells the reason it is given, and otherwise its own words.
TEST_F(PopupLayer, TheOfflinePopupWaitsBehindTheOneAboveItAndComesBackAfterIt) {
    const PopupModels::MessagePopupOneButtonModel changed{"Server Changed", "The fingerprint", {}, "OK"};
    // Both orders must lead to the same sequence, "ok" and then "tryAgain". In the first round the
    // offline popup arrives second and waits; in the second it is already open and is pushed
    // aside.
    for (const bool isOfflineFirst : {false, true}) {
        PopupModels::OfflinePopupModel offline = Offline();
        // Only the first round sets a reason, so the second one covers the default words.
        if (!isOfflineFirst) offline.message = "Not the trusted server";
        Show(isOfflineFirst ? PopupType::NO_NETWORK : PopupType::SERVER_CHANGED,
             isOfflineFirst ? std::any(offline) : std::any(changed));
        Show(isOfflineFirst ? PopupType::SERVER_CHANGED : PopupType::NO_NETWORK,
             isOfflineFirst ? std::any(changed) : std::any(offline));
        EXPECT_THAT(Buttons(), ElementsAre("ok")) << isOfflineFirst;
        Tap("ok");
        Frame();
        EXPECT_THAT(Buttons(), ElementsAre("tryAgain")) << isOfflineFirst;
        EXPECT_THAT(Texts(),
                    Contains(isOfflineFirst ? "The game can't get through.\nCheck your internet connection."
                                            : "Not the trusted server"));
        Tap("tryAgain");
        EXPECT_TRUE(IsIdle());
    }
    // One retry for each round: being pushed aside neither runs the action nor loses it.
    EXPECT_THAT(diary, ElementsAre("retry", "retry"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// The network came back: the offline popup goes, showing or waiting, and what stands in front of it stays.
TEST_F(PopupLayer, ClosingTheOfflinePopupLeavesTheOneInFrontAndKeepsItFromComingBack) {
    Show(PopupType::NO_NETWORK, Offline());
    Show(PopupType::SERVER_CHANGED, Message("in front"));
    EventsModel::CLOSE_POPUP_OF.Raise(PopupType::NO_NETWORK);
    Frame();
    EXPECT_THAT(Texts(), Contains("in front"));
    Tap("ok");
    // Leaves a full second in which a popup still waiting would show itself.
    engine.StepFor(1);
    EXPECT_TRUE(IsIdle());

    Show(PopupType::NO_NETWORK, Offline());
    // Names a type that isn't open, so the offline popup has to stay.
    EventsModel::CLOSE_POPUP_OF.Raise(PopupType::MESSAGE_ONE_BUTTON);
    Frame();
    EXPECT_THAT(Buttons(), ElementsAre("tryAgain"));
    EventsModel::CLOSE_POPUP_OF.Raise(PopupType::NO_NETWORK);
    Frame();
    EXPECT_TRUE(IsIdle());
    // Closing by type doesn't count as an answer, so there is no "retry" here.
    EXPECT_THAT(diary, ElementsAre("in front"));
}

TEST_F(PopupLayer, AGeneralPopupHasTheButtonsOfItsLatestConfigurationAndIsClosedByThem) {
    Show(PopupType::GENERAL, PopupModels::GeneralPopup("old", {{"Old", Note("old")}}, "Header"));
    const Action close = Action::Unowned([] { EventsModel::CLOSE_POPUP.Raise(); });
    Show(PopupType::GENERAL, PopupModels::GeneralPopup("new", {{"Stay", Note("stay")}, {"Go", close}}, " "));
    // The match is exact: the blank header shows no text, and nothing of the first configuration
    // is left.
    EXPECT_THAT(Texts(), UnorderedElementsAre("new", "Stay", "Go"));
    Tap("ok");
    // This tap works only because "Stay" left the popup open. "Go" closes it through its own
    // action, which raises the event.
    Tap("answer2");
    EXPECT_THAT(diary, ElementsAre("stay"));
    EXPECT_TRUE(IsIdle());
}

TEST_F(PopupLayer, AGeneralPopupAskedForAsTheLastOneClosesStillHasItsButtons) {
    Show(PopupType::GENERAL, PopupModels::GeneralPopup("old", {{"OK", Note("old")}}));
    EventsModel::ShowPopup.Raise(PopupType::GENERAL, PopupModels::GeneralPopup("new", {{"OK", Note("new")}}));
    // The close comes before the frame that would show the new popup. It must end the old one
    // without clearing the buttons already requested for the next.
    EventsModel::CLOSE_POPUP.Raise();
    Frame();
    Tap("ok");
    EXPECT_THAT(diary, ElementsAre("new"));
}

TEST_F(PopupLayer, APopupEndsWithItsSceneButAMessageWaitsToBeRead) {
    Node& owner = Scenes::Find("Empty")->AddChild();
    Show(PopupType::GENERAL, PopupModels::GeneralPopup("ad", {{"OK", {&owner, [] {}}}}));
    // A scene added on top doesn't end the popup; only replacing the scene does.
    Scenes::LoadAdditive("Sheet");
    Frame();
    EXPECT_THAT(Texts(), Contains("ad"));
    Scenes::Load("Empty");
    Frame();
    EXPECT_TRUE(IsIdle());

    Show(PopupType::MESSAGE_ONE_BUTTON, Message("sorry"));
    Scenes::Load("Empty");
    Frame();
    Tap("ok");
    EXPECT_THAT(diary, ElementsAre("sorry"));
}

TEST_F(PopupLayer, ARequestBelongsToTheSceneThatMadeIt) {
    const auto ask = [] {
        EventsModel::ShowPopup.Raise(PopupType::GENERAL, PopupModels::GeneralPopup("asked", {}));
    };
    // The request is raised while the scene is still being built, so it has to count as the new
    // scene's and outlive the change.
    Scenes::Register("Asking", [ask](Node&) { ask(); });
    Scenes::Load("Asking");
    engine.StepFor(0.1F);
    EXPECT_THAT(Texts(), Contains("asked"));

    EventsModel::CLOSE_POPUP.Raise();
    Scenes::Root().Run([ask]() -> Task<> {
        // Here the request comes just before the scene is replaced. It belongs to the scene that
        // is leaving and must not appear in the next one.
        co_await EndOfFrame();
        ask();
        Scenes::Load("Empty");
    });
    engine.StepFor(0.1F);
    EXPECT_TRUE(IsIdle());
}

// A router with a message in the place of the hint offer, and the offline popup in that of the reward.
class PopupRouter : public Popups {
protected:
    PopupRouter() {
        Node& layer = AddNode().Fill();
        offer = scenes::BuildMessagePopup(layer.AddChild().SetActive(false));
        layer.Add<PopupHandler>(
            PopupHandler::View{.popups = {{PopupType::OOC_HINT, offer},
                                          {PopupType::RewardFeedback,
                                           scenes::BuildOfflinePopup(layer.AddChild().SetActive(false))}},
                               .touchBlocker = scenes::AddShade(layer).SetActive(false)});
    }

    Ref<Popup> offer;
};

TEST_F(PopupRouter, ClosingAnOverlapClaimsTheOfferBeneathAndHidesItUnheard) {
    EventsModel::OOC_HINT_IAP_CLAIMED.Subscribe(Note("hint claimed"));
    EventsModel::OOC_RETRY_IAP_CLAIMED.Subscribe(Note("retry claimed"));
    Show(PopupType::OOC_HINT, Message("offer"));
    offer->ListenClose(Note("offer closed"));
    // The overlap opens on top of the offer without closing it, yet the blocker keeps the offer's
    // button out of reach.
    EventsModel::SHOW_OVERLAP_POPUP.Raise(PopupType::RewardFeedback, Offline());
    Frame();
    EXPECT_THAT(Buttons(), ElementsAre("tryAgain"));

    EventsModel::CLOSE_POPUP.Raise();
    // The second close may add nothing: the diary holds one claim, no "retry claimed" and no
    // "offer closed", though the offer's listener was set.
    EventsModel::CLOSE_POPUP.Raise();
    EXPECT_THAT(diary, ElementsAre("hint claimed"));
    EXPECT_TRUE(IsIdle());
}

TEST_F(PopupRouter, ARequestForAPopupItLacksIsLoggedAndDropped) {
    Show(PopupType::MARKETING_WIN, {});
    EXPECT_EQ(log.Errors().size(), 1U);
    EXPECT_TRUE(IsIdle());
}

TEST_F(Popups, OneThatClosesWhileItShowsLeavesNothingBlocked) {
    // Closes from within Show, while the handler is still busy opening it. The base is called
    // first, so that the close listener is in place when Close runs.
    struct Fleeting final : Popup {
        void Show(Action onCloseListener) override {
            Popup::Show(std::move(onCloseListener));
            Close();
        }
    };
    Node& layer = AddNode().Fill();
    Node& blocker = scenes::AddShade(layer).SetActive(false);
    const auto& router = layer.Add<PopupHandler>(PopupHandler::View{
        .popups = {{PopupType::GENERAL, layer.AddChild().Add<Fleeting>()}}, .touchBlocker = blocker});
    Show(PopupType::GENERAL, {});
    // A handler that switched the blocker on after Show returned would leave the scene covered
    // with no popup to close.
    EXPECT_FALSE(blocker.IsActive());
    EXPECT_FALSE(router.IsShowingPopup());
}

TEST_F(Popups, AnUnroutedPanelReportsOnlyTheClicksItIsToldTo) {
    std::vector<EventData> sent;
    EventsModel::SendEvent.Subscribe(&Scenes::Root(), [&](const EventData& event) { sent.push_back(event); });
    auto& panel = AddNode().Add<OneButtonPopup>(OneButtonPopup::Settings{.sendClickEvent = true,
                                                                         .closeOnInteraction = false,
                                                                         .uiClickEventName = "go",
                                                                         .currentScreenName = "here"});
    panel.onButtonClick.Subscribe(Note("clicked"));

    // With closeOnInteraction off, the click is noted and sent but the panel stays.
    panel.OnButtonClick();
    EXPECT_TRUE(panel.GetNode().IsActive());
    panel.OnCloseButtonClick();
    EXPECT_FALSE(panel.GetNode().IsActive());
    EXPECT_THAT(diary, ElementsAre("clicked"));
    // Exactly one event: the close button hides the panel without reporting a click.
    EXPECT_THAT(sent, ElementsAre(AnalyticsEventBuilders::Build_UI_CLICK_Event("go", "here")));
}

}  // namespace
}  // namespace torvik
