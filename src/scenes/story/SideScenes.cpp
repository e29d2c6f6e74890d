// The story scenes that no journey node loads.
#include <fmt/format.h>

#include "core/AppManager.h"
#include "economy/hud/HUDDisabler.h"
#include "lobby/story/FTUEIntroScene.h"
#include "lobby/story/PieceUnlockSceneManager.h"
#include "lobby/story/PopupManager.h"
#include "lobby/story/PuzzleLevelButtonManager.h"
#include "lobby/story/Storytelling.h"
#include "match/journey/JourneyProgress.h"
#include "scenes/init/LoadingScreen.h"
#include "scenes/init/Splash.h"
#include "scenes/kit/Motion.h"
#include "scenes/story/Odda.h"
#include "scenes/story/StoryScenes.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

// The backdrop goes in before the page, so that whatever a scene puts on the returned page lies
// over it.
Node& AddStoryPage(Node& root) {
    root.Add<HUDDisabler>();
    AddEditionBackdrop(root);
    return AddPage(root, Insets::Axes(70, 140)).Column(44);
}

// The button covers the whole root, not just the page inside its margins, so a tap at the very
// edge counts too. Callers add it after their page and decide what a tap does.
Button& AddTapAnywhere(Node& root) {
    return root.AddChild("next").Fill().Add<Button>();
}

// Only the label breathes. Its holder keeps a fixed height of 90, so the rest of the column does
// not shift with it.
Node& AddTapPrompt(Node& page, std::string text) {
    Node& prompt = AddLabel(page.AddChild().SetHeight(90), std::move(text), font::kHeading).GetNode();
    return Breathe(prompt).GetNode();
}

// The back rank, whose pieces drop into place one after another.
Animator& AddParade(Node& page) {
    Node& rank = page.AddChild("parade").Row(-28);
    for (const char letter : std::string_view("RnBqKbNr")) AddIcon(rank, icon::ChessPiece(letter), 146);
    // t runs from 0 to 1 over the state. Each piece starts 0.1 after the one before it and falls
    // for 0.25: at t = 0.5 the fifth piece, which started at 0.4, is 0.4 of the way through its
    // fall. The eighth lands at 0.95; a ninth would need until 1.05 and be cut short.
    const auto drop = [](Node& row, float t) {
        float start = 0;
        for (const auto& piece : row.Children()) {
            const float fall = Clamp01((t - start) / 0.25F);
            // A waiting piece is invisible, 320 above its place, and is fully opaque after a
            // quarter of its fall.
            piece->SetOpacity(Clamp01(4 * fall)).SetOffset({0, 320 * (1 - Eased(Ease::OutBounce, fall))});
            start += 0.1F;
        }
    };
    return rank.Add<Animator>().AddState("Drop", {3, drop}).SetEntry("Drop");
}

// The buttons cycle through the six pieces: battle 1 shows P, battle 6 shows K and battle 7 shows
// P again. Numbers start at 1.
void AddLevelButton(Node& grid, int number, const PropertyCollection& node) {
    constexpr std::string_view kPieces = "PNBRQK";
    Node& level = grid.AddChild();
    const ButtonParts button = AddBareButton(level, "Button", surface::Raised(Tone::Blue, 56));
    button.node.Fill();
    button.body.Column().AlignAlong(Align::Center);
    AddIcon(button.body, icon::ChessPiece(kPieces[(number - 1) % kPieces.size()]), 170);
    AddLabel(button.body, fmt::format("Battle {}", number), font::kBody.Sized(50));
    level.Add<PuzzleLevelButtonManager>().confActActivityNode = node;
}

}  // namespace

void BuildIntroScene(Node& root) {
    Node& page = AddStoryPage(root);
    AddSpacer(page);
    AddLabel(page, "Welcome to", font::kTitle);
    AddLabel(page, std::string(AppManager::ProductName()), font::kHero.Sized(170).Colored(palette::kGold))
        .GetNode()
        .SetHeight(180);
    Node& stage = page.AddChild().SetHeight(660);
    AddSunburst(stage, 1000, kWhite);
    PopInWhenShown(AddOdda(stage, 620));
    Animator& parade = AddParade(page);
    AddSpacer(page);

    auto& intro = root.Add<FTUEIntroScene>(FTUEIntroScene::View{AddTapPrompt(page, "Tap to begin")});
    // Both subscriptions are made before the routine runs, so that neither the end of the parade
    // nor an early tap goes unheard. A tap asks for the skip even while pieces are still falling.
    parade.onFinished.Subscribe(&intro, &FTUEIntroScene::OnAimationDone);
    AddTapAnywhere(root).onClick.Subscribe(&intro, &FTUEIntroScene::OnFtueSkipRequest);
    intro.Run(intro.WaitAndTransitionOutOfScene());
}

void BuildPieceUnlockScene(Node& root) {
    Node& page = AddStoryPage(root);
    AddSpacer(page);
    Label& heading = *AddRibbon(page, "The Knight").GetNode().Get<Label>();
    Node& stage = page.AddChild().SetHeight(760);
    AddSunburst(stage, 1000);
    PopInWhenShown(AddIcon(stage, icon::ChessPiece('N'), 560).GetNode());
    AddSparkleBurst(stage);
    Label& details =
        AddLabel(AddPanel(page, surface::kCard).Column().Pad({50, 44, 50, 54}),
                 "It moves in an L, and is the only piece that leaps over others.", font::kMessage);
    AddSpacer(page);
    AddTapPrompt(page, "Tap to continue");
    root.Add<PieceUnlockSceneManager>(PieceUnlockSceneManager::View{heading, details, AddTapAnywhere(root)});
}

void BuildJourneyPopupScene(Node& root) {
    // The callback alone decides whether the popup counts as filled in. Without one the whole
    // config is replaced, so a message set by itself gives way to the default text too.
    if (!OndrixUtils::popupConfig().button1Callback) {
        OndrixUtils::popupConfig() = {"The boards are polished and a rival is waiting. Shall we?",
                                      "Let's go",
                                      {&root, OndrixUtils::GoToLobby}};
    }
    AddStoryPage(root);
    Node& popup = root.AddChild("journeyPopup").Fill();
    AddShade(popup);
    const DialogParts dialog = AddDialog(popup, "Odda", Tone::Purple);
    AddOdda(dialog.content, 380);
    Label& message =
        AddLabel(dialog.content.AddChild().SetHeight(170).Column(), "", font::kMessage.Aligned(Align::Start));
    popup.Add<PopupManager>(
        PopupManager::View{message, AddStoryButton(dialog.content, "ok", story::kListenerDelay).gameButton});
}

void BuildLevelSelectScene(Node& root) {
    Node& page = AddStoryPage(root);
    AddRibbon(page, "Choose a Battle");
    AddSpacer(page);
    AddOdda(page, 420);
    Node& grid = page.AddChild("levels").Grid(3, {290, 300}, {34, 34});
    AddSpacer(page);
    const ButtonParts home = AddButton(page, "home", "Home");
    home.node.Add<OndrixUIButton>();
    home.button.onClick.Subscribe(&root, OndrixUtils::GoToLobby);
    AddLoadingScreen(root).SetActive(true);

    // FindNode is asked for M_1, M_2 and so on until a node tests false, so the numbering must
    // have no gaps: with M_1, M_2 and M_4, only two buttons appear.
    for (int number = 1; const PropertyCollection node = OndrixUtils::FindNode(fmt::format("M_{}", number));
         ++number) {
        AddLevelButton(grid, number, node);
    }
}

}  // namespace torvik::scenes
