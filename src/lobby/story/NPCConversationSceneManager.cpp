/*
 * Sets up the answer buttons from the current journey node, then types the line while a second
 * routine waits to make the buttons respond. ShowAnswers stores each answer's target in
 * strActResponses_, and OnButtonClicked looks it up by the same index. The first click wins and
 * leads to the next node through the story helpers.
 */
#include "lobby/story/NPCConversationSceneManager.h"

#include "core/Logger.h"
#include "core/sound/Sounds.h"
#include "lobby/story/Storytelling.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/JourneyKeys.h"
#include "support/Log.h"
#include "support/Text.h"
#include "ui/widgets/OndrixButtonManager.h"

namespace torvik {
namespace {

using OndrixUtils::confActCurrentActivity;

struct AnswerKeys {
    std::string_view text;
    std::string_view target;
    std::string_view isEmphasized;
};

// The position in this table is also the index of the button and of the stored target, so the
// three must keep the same order and size.
constexpr std::array<AnswerKeys, 3> kAnswers{{
    {JourneyKeys::strPlayerResponseText1, JourneyKeys::actPlayerResponseTargetNode1,
     JourneyKeys::boolIsResponse1Emphasized},
    {JourneyKeys::strPlayerResponseText2, JourneyKeys::actPlayerResponseTargetNode2,
     JourneyKeys::boolIsResponse2Emphasized},
    {JourneyKeys::strPlayerResponseText3, JourneyKeys::actPlayerResponseTargetNode3,
     JourneyKeys::boolIsResponse3Emphasized},
}};

}  // namespace

void NPCConversationSceneManager::OnStarted() {
    Initialize();
    Log::Info("Initialising the NPCConversation scene");
    Run(story::TypeOut(view_.tmpNPCDialog, confActCurrentActivity().Text(JourneyKeys::strNPCDialogText)));
}

void NPCConversationSceneManager::Initialize() {
    ShowAnswers();
    // The script holds this flag as text, and lower-casing it lets \"True\" and \"TRUE\" count as
    // well; any other text leaves the sound out.
    if (text::ToLower(confActCurrentActivity().Text(JourneyKeys::boolPlayIntroSound)) == "true") {
        OndrixUtils::PlaySoundFX("sfxNPCConversationStarting");
    }
    OndrixUtils::PlaySoundFX("sfxHey");
    Run(WaitAndAddListeners());
}

void NPCConversationSceneManager::ShowAnswers() {
    const PropertyCollection node = confActCurrentActivity();
    // This only logs. The scene goes on, and the loop below still shows the first button, labelled
    // \"Continue\".
    if (node.Item(kAnswers[0].text) == "") {
        Logger::PrintError(
            "ERROR: Can't have a conversation without any player-response options. The first response option "
            "can never be empty");
    }
    for (std::size_t answer = 0; answer < kAnswers.size(); ++answer) {
        const std::string text = node.Text(kAnswers[answer].text);
        // Targets are stored here, before the listeners are added, so a click finds its target in
        // place.
        strActResponses_[answer] = node.Text(kAnswers[answer].target);
        // The first always stays, as the way on.
        view_.btPlayerResponses[answer]->GetNode().SetActive(answer == 0 || !text.empty());
        view_.btPlayerResponses[answer]->SetText(text.empty() ? "Continue" : text);
    }
}

Task<> NPCConversationSceneManager::WaitAndAddListeners() {
    co_await Seconds(story::kListenerDelay);
    // Until this point a tap on an answer has no listener and does nothing. The index is captured
    // by value, because each handler outlives its pass through the loop.
    for (std::size_t answer = 0; answer < kAnswers.size(); ++answer) {
        view_.btPlayerResponses[answer]->AddListener(this,
                                                     [this, answer] { return OnButtonClicked(answer); });
    }
    // Emphasis comes after the delay too, so an answer stands out only once it can be chosen.
    for (std::size_t answer = 0; answer < kAnswers.size(); ++answer) {
        if (OndrixUtils::TranslateConfigBoolToRealBool(
                confActCurrentActivity().Item(kAnswers[answer].isEmphasized))) {
            view_.btPlayerResponses[answer]->GetNode().Get<OndrixButtonManager>()->Emphasize();
        }
    }
}

Task<> NPCConversationSceneManager::OnButtonClicked(std::size_t answer) {
    // The flag is set by the first click and not cleared here, so a second tap during the wait
    // below, on this answer or another, cannot start a second move.
    if (std::exchange(boolIsClickAlreadyRecieved_, true)) co_return;
    OndrixUtils::PlayDefaultButtonClickSound();
    const std::string target = strActResponses_[answer];
    Logger::PrintInfoLog("NPC :: On Player button press :: clicked = " + target);
    co_await Seconds(OndrixUtils::floatPieceMoveAnimationDelay);
    story::GoToNamedNode(target);
}

}  // namespace torvik
