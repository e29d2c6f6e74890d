/*
 * Builds the hands and tips that show a new player what to tap next. In the lobby an overlay on
 * Play shows a tip and a hand together; in battle a hand pointer and a lesson on the multiplier
 * are added to the board and the root; after a battle a tip goes with a hand on Continue. The
 * lobby and result tips start empty and take their words from the current battle number at the
 * moment they are shown.
 */
#include "scenes/tutorial/Guides.h"

#include "core/config/FeatureSwitchManager.h"
#include "lobby/tutorial/HandPointer.h"
#include "lobby/tutorial/LobbyFTUEHelper.h"
#include "lobby/tutorial/MultiplierFtue.h"
#include "match/battle/TorvikMatchManager.h"
#include "scenes/kit/Motion.h"
#include "scenes/story/Odda.h"
#include "ui/effects/AnimationHelper.h"
#include "ui/layout/SelectiveTouchBlocker.h"

namespace torvik::scenes {
namespace {

const char* NextBattleTip() {
    return FeatureSwitches().IsFreeMatch(CurrentBattleNumber())
               ? "One more practice duel, this time against the clock!"
               : "Now it counts! Stake a few coins, win trophies, open new arenas.";
}

const char* LobbyTip() {
    if (CurrentBattleNumber() == 1) return "This is home. Tap PLAY and I'll find you a gentle first rival.";
    return NextBattleTip();
}

Image& AddTappingHand(Node& button, Vec2 offset) {
    Image& hand = AddIcon(button, icon::kHand, 130);
    // The hand lies over the button it points at, so it has to ignore the pointer or it would
    // swallow the very tap it asks for.
    Bob(hand.GetNode().SetName("guideHand").Place(anchor::kRight, offset).IgnorePointer(), 14, 0.8F);
    return hand;
}

void AddHandPointer(Node& board) {
    // The markers have a clear face, so only their coloured border shows and the square beneath
    // stays visible.
    const auto addMarker = [&board](std::string name, Color color) -> Node& {
        const Box frame{.top = kClear, .radius = 16, .border = 10, .borderColor = color};
        return AddPanel(board, frame, std::move(name)).Place(anchor::kCenter);
    };
    board.Add<HandPointer>(HandPointer::View{
        .fromPos = addMarker("FromPos", Color::Hex(0xFFC81F)),
        .toPos = addMarker("ToPos", Color::Hex(0x4FC21A)),
        .hand = AddIcon(board, icon::kHand, 160).GetNode().SetName("Hand").Place(anchor::kCenter)});
}

// Nothing in it moves, since time stands still while it shows.
void AddMultiplierLesson(Node& root, Node& board, TorvikMatchManager& match) {
    Node& panel = root.AddChild("multiplierLesson").Fill().SetSortingOrder(layer::kTutorial).SetActive(false);
    AddShade(panel).Add<SelectiveTouchBlocker>(std::vector{board.Find("puzzleBanner")});
    AddTip(panel, "That badge multiplies this puzzle's points. Make it count!")
        .node.Place(anchor::kCenter, {0, -400});
    // The component sits on the root because the panel starts inactive. The board must already
    // hold the multiplier, whose helper is fetched through the result of Find.
    root.Add<MultiplierFtue>(
        MultiplierFtue::View{match, panel, board.Find("multiplier")->Get<AnimationHelper>()});
}

}  // namespace

LobbyFTUEHelper& AddLobbyGuide(Node& slot, Node& play) {
    const TipParts tip = AddTip(slot, "", 1000);
    // Above the shade that leaves a new player nothing but Play. The room holds Odda's head too, which rises
    // above the card, so that it keeps clear of the progress bar.
    PopInWhenShown(tip.node.Place(anchor::kBottom, {0, 18}).SetSortingOrder(1));
    // The slot's height grows from 0 to 228 while t goes from 0 to 1, so its neighbours in the
    // column slide aside instead of jumping.
    const auto makeRoom = [](Node& node, float t) { node.SetHeight(228 * Eased(Ease::OutCubic, t)); };
    slot.SetActive(false).Add<Animator>().AddState("Show", {0.22F, makeRoom}).SetEntry("Show");
    // High enough on the button that it hides none of the terms below PLAY.
    Node& hand = AddTappingHand(play, {-30, 36}).GetNode().SetActive(false);

    auto& overlay = play.Add<FTUE_EnableHelper>(FTUE_EnableHelper::View{.itemsToshow = {slot, hand}});
    // The capture refers to the Label itself, not to the local `tip`, so it still holds after this
    // function has returned.
    overlay.onShow.Subscribe(&tip.text, [&text = tip.text] { text.SetText(LobbyTip()); });
    return play.Add<LobbyFTUEHelper>(std::vector<Ref<FTUE_EnableHelper>>{overlay});
}

void AddBattleGuides(Node& root, Node& board, TorvikMatchManager& match) {
    AddHandPointer(board);
    AddMultiplierLesson(root, board, match);
}

FTUEFunction& AddResultGuide(Node& gap, Node& continueButton) {
    const TipParts tip = AddTip(gap, "", 960);
    PopInWhenShown(tip.node.Place(anchor::kBottom, {0, 4}).SetActive(false));
    auto& guide =
        gap.Add<FTUE_ImageEnableHelper>(std::vector<Ref<Image>>{AddTappingHand(continueButton, {-20, -34})});
    guide.Hide();
    // The helper handles only the hand's image, so the tip is switched on here. Its text is set
    // first, so the card never pops in empty.
    guide.onShow.Subscribe(&tip.text, [tip] {
        tip.text.SetText(NextBattleTip());
        tip.node.SetActive(true);
    });
    return guide;
}

}  // namespace torvik::scenes
