/*
 * Builds the two kinds of toast and the controllers that show them. The bottom toast is a single
 * node, made once and hidden, which rises and fades through two animator states. The sliding
 * toasts are made on demand by a factory and come in from the right edge of the page, with one
 * configuration for each booster an opponent can use. The whole layer ignores the pointer, so a
 * toast does not block taps.
 */
#include "engine/effects/Animator.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlays/Overlays.h"
#include "ui/effects/AnimationHelper.h"
#include "ui/layout/Fitters.h"
#include "ui/layout/SafeArea.h"
#include "ui/toasts/SlidingToaster.h"
#include "ui/toasts/Toaster.h"

namespace torvik::scenes {
namespace {

// Clear of the tab bar and of the booster bar.
constexpr float kBottomToastHeight = 304;
// From the top: on the opponent's card, between their score and their clock, where it hides no puzzle.
constexpr float kSlidingToastDrop = 184;

// Opacity climbs evenly while the scale goes from 0.8 to 1 and, with OutBack, slightly beyond 1
// before it settles.
void PoseRising(Node& toast, float t) {
    toast.SetOpacity(t).SetScale(Lerp(0.8F, 1, Eased(Ease::OutBack, t)));
}

// Starts from full opacity, where PoseRising ends. It leaves the scale alone, as PoseRising sets
// both again on the next show.
void PoseFading(Node& toast, float t) {
    toast.SetOpacity(1 - t);
}

Toaster& AddBottomToast(Node& parent) {
    Node& toast = AddPanel(parent, surface::Plaque(Box::kRound, 4), "toast")
                      .Pad(Insets::Axes(60, 18))
                      .SetMaxSize({1000, 200});
    toast.Place(anchor::kBottom, {0, kBottomToastHeight}).SetActive(false);
    toast.Add<Animator>()
        .AddState(Toaster::kShow, {0.18F, PoseRising})
        .AddState(Toaster::kHide, {0.3F, PoseFading});
    toast.Add<AnimationHelper>(AnimationHelper::Settings{.state = Toaster::kHide});
    return toast.Add<Toaster>(AddGameText(toast, ""));
}

// Its left side is pinned to the edge, so as built it lies wholly to the right of the page, and it
// has to move left to be seen.
Ref<SlidingToasterView> AddSlidingToast(Node& edge) {
    Node& toast = edge.AddChild("slidingToast").Place(anchor::kLeft).SetPivot(anchor::kLeft).FillHeight();
    // The right padding is longer by kHiddenWidth, which leaves a blank strip at that end and
    // keeps the text 28 clear of it.
    toast.Row(16).Pad({28, 0, 28 + SlidingToasterView::kHiddenWidth, 0}).Add<ParentContentFitter>();
    const SlidingToasterView::View view{
        .bg = toast.Add<Image>(Box{.bottom = Color::Hex(0xD0D0D0), .radius = 36}),
        .icon = AddIcon(toast, {}, 64),
        .text = AddGameText(toast, "", font::kSmall),
    };
    view.text->GetNode().Add<TextScaler>();
    return toast.Add<SlidingToasterView>(view);
}

// Each entry opens with the key of the event, followed by the words the player reads.
std::vector<SlidingToasterConfig> OpponentsBoosters() {
    return {
        {"opp_used_hint", "Opponent used a hint", icon::kHint, kWhite, Color::Hex(0x8548E8)},
        {"opp_used_retry", "Opponent used a retry", icon::kRetry, kWhite, Color::Hex(0xF0653A)},
        {"opp_used_extraTime", "Opponent added time", icon::kExtraTime, kWhite, Color::Hex(0x2B7BEA)},
    };
}

}  // namespace

Node& AddToasts(Node& parent) {
    Node& toasts = parent.AddChild("Toasts").Fill().SetSortingOrder(layer::kToast).IgnorePointer();
    // Only the bottom toast sits in the safe area. The sliding ones hang from the page below.
    Node& safeArea = toasts.AddChild().Add<SafeAreaScaler>().GetNode();
    toasts.Add<ToasterController>(AddBottomToast(safeArea), 1.4F);

    // As wide as the battle's cards.
    Node& page = AddPage(toasts, {}).SetWidth(1040);
    const Ref<Node> edge =
        page.AddChild("edge").SetSize(0, 88).Place(anchor::kTopRight, {0, -kSlidingToastDrop});
    // In a wide window they would otherwise wait in plain sight beside the page.
    edge->Add<ClipRectToTarget>(page);
    // A factory and not a finished toast, so each call makes a new view under the same edge.
    toasts.Add<General::SlidingToaster>([edge] { return AddSlidingToast(edge); }, OpponentsBoosters());
    return toasts;
}

}  // namespace torvik::scenes
