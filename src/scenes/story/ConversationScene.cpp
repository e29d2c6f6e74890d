/*
 * Lays out the talk with Odda from top to bottom: the speech bubble, the stage with the figures,
 * and the answers. Each part is added to the page in that order, and the label and buttons are
 * collected in a view. The view goes to the scene manager last, once it is complete.
 */
#include "economy/hud/HUDDisabler.h"
#include "lobby/story/NPCConversationSceneManager.h"
#include "lobby/story/Storytelling.h"
#include "scenes/init/Splash.h"
#include "scenes/kit/Motion.h"
#include "scenes/story/Odda.h"
#include "scenes/story/StoryScenes.h"

namespace torvik::scenes {
namespace {

// Its size is fixed and its text starts at the top left, so that nothing moves while the line is typed.
Label& AddSpeechBubble(Node& page) {
    Node& bubble =
        AddPanel(page, {.top = kWhite, .radius = 56}, "speech").SetHeight(430).Column().Pad({56, 70, 56, 30});
    // Hangs from the bubble's lower edge, left of the middle, pointing down to the stage.
    AddIcon(bubble, Drawing{"speech-tail"}, 100).GetNode().Place(anchor::kBottom, anchor::kTop, {-270, 4});
    Node& name = AddPanel(bubble, surface::Raised(Tone::Purple, 32)).Pad({40, 6, 40, 18});
    AddLabel(name.Place(anchor::kTopLeft, anchor::kLeft, {44, 0}), "Odda", font::kHeading);
    PopInWhenShown(bubble);
    Label& line = AddLabel(bubble, "", font::kOnCard.Sized(56).Wrapped().Aligned(Align::Start));
    // The bubble's 430 less its padding of 70 and 30 leaves 330 for the text. Change these
    // together.
    line.GetNode().SetMaxSize({metrics::kPageWidth, 330});
    return line;
}

void AddStage(Node& page) {
    Node& stage = page.AddChild("stage").SetHeight(680);
    AddIcon(stage, icon::kGlow, 980).GetNode().Place(anchor::kCenter).SetOpacity(0.8F);
    const Box shadow{.top = palette::kInk.WithAlpha(0.16F), .radius = Box::kRound};
    AddPanel(stage, shadow).SetSize(940, 64).Place(anchor::kBottom, {0, -14});
    // The negative x scale mirrors the knight, so that it faces the other way.
    AddIcon(stage, icon::ChessPiece('N'), 270).GetNode().Place(anchor::kBottom, {-350, 0}).SetScale({-1, 1});
    AddIcon(stage, icon::ChessPiece('p'), 210).GetNode().Place(anchor::kBottom, {385, 0});
    AddOdda(stage, 660).Place(anchor::kBottom);
}

}  // namespace

void BuildConversationScene(Node& root) {
    root.Add<HUDDisabler>();
    AddEditionBackdrop(root);
    Node& page = AddPage(root, {60, 110, 60, 50}).Column(40);
    // This spacer and the one after the answers share the spare height, which keeps the block
    // centred on tall screens.
    AddSpacer(page);
    NPCConversationSceneManager::View view{.tmpNPCDialog = AddSpeechBubble(page)};
    AddStage(page);

    Node& answers = page.AddChild("answers").SetHeight(480).Column(26).Pad({40, 8, 40, 0});
    // The view's own array sets the number of buttons. Each waits 0.08 seconds longer than the one
    // before: the listener's delay plus 0, then 0.08, then 0.16.
    for (std::size_t i = 0; i < view.btPlayerResponses.size(); ++i) {
        const float delay = story::kListenerDelay + 0.08F * static_cast<float>(i);
        view.btPlayerResponses[i] =
            AddStoryButton(answers, "answer" + std::to_string(i + 1), delay).gameButton;
    }
    AddSpacer(page);
    root.Add<NPCConversationSceneManager>(std::move(view));
}

}  // namespace torvik::scenes
