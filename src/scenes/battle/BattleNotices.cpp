/*
 * Builds what is laid over the board or below it during a battle: the puzzle banner, the count-in,
 * the large marks, the waiting notice and the verdict. Texts that change start empty, and their
 * labels go to a component or to BattleView to be filled in. Entrances are animator entry states,
 * several of which begin with a pause.
 */
#include "scenes/battle/BattleNotices.h"

#include "scenes/battle/SideCard.h"
#include "scenes/kit/Motion.h"
#include "ui/effects/AnimationHelper.h"

namespace torvik::scenes {
namespace {

// Ten pips of 56 with gaps of 18 take 722 of the 780 inside the banner's padding; eleven would
// need 796.
constexpr int kMostPips = 10;
// PoseBanner counts in seconds and is done at 2.2, so a shorter banner would be cut off while
// leaving.
constexpr float kBannerSeconds = 2.4F;

// Springs in once the last board has gone, and is out of the way as the next one arrives.
void PoseBanner(Node& banner, float t) {
    // Grows from 0.15 to 0.5 seconds, stands at full size, then shrinks from 1.9 to 2.2 and stays
    // at scale 0. At t = 0.5, 1.2 seconds in, the scale is 1 * (1 - 0) = 1.
    const float seconds = t * kBannerSeconds;
    const float in = Eased(Ease::OutBack, Clamp01((seconds - 0.15F) / 0.35F));
    const float out = Eased(Ease::InBack, Clamp01((seconds - 1.9F) / 0.3F));
    banner.SetScale(in * (1 - out));
}

void PoseMultiplier(Node& badge, float t) {
    // Stays at 0 until t = 0.6 and reaches 1 at t = 1. With a state of one second, the badge
    // appears just after the banner has landed at 0.5 seconds.
    const float shown = Eased(Ease::OutBack, Clamp01(2.5F * t - 1.5F));
    badge.SetScale(shown).SetRotation(Lerp(40, -8, shown));
}

QuestionNumberSlider& AddPips(Node& banner) {
    Node& row = banner.AddChild("pips").Row(18).SetOpacity(0);
    std::vector<Ref<Image>> lights;
    for (int i = 0; i < kMostPips; ++i) {
        Node& pip = AddPanel(row, {.top = kWhite.WithAlpha(0.22F), .radius = Box::kRound}).SetSize(56, 24);
        // Only this inner light goes to the slider; the dim pip behind it stays as the empty
        // track.
        lights.emplace_back(pip.AddChild().Fill().Add<Image>(Box{.radius = Box::kRound}));
    }
    return row.Add<QuestionNumberSlider>(std::move(lights));
}

Label& AddMultiplier(Node& banner) {
    Node& badge = AddPanel(banner, surface::Raised(Tone::Gold, 48), "multiplier")
                      .SetSize(260, 170)
                      .Pad({20, 0, 20, 14});
    // Centred 16 below the banner's edge, the badge of 170 reaches 69 into it, within the bottom
    // padding of 110 that keeps it off the pips.
    badge.Place(anchor::kBottom, anchor::kCenter, {0, -16});
    badge.Add<Animator>().AddState("Show", {1, PoseMultiplier}).SetEntry("Show");
    badge.Add<AnimationHelper>();
    return AddLabel(badge, "", font::kHero);
}

}  // namespace

NextPuzzleIndicator& AddPuzzleBanner(Node& board) {
    Node& banner =
        AddPanel(board, surface::Plaque(), "puzzleBanner").Place(anchor::kCenter, {0, 60}).SetWidth(860);
    banner.Column(26).Pad({40, 56, 40, 110});
    banner.Add<Animator>().AddState("Show", {kBannerSeconds, PoseBanner}).SetEntry("Show");
    Label& header = AddLabel(banner, "", font::kHero.Sized(92));
    QuestionNumberSlider& pips = AddPips(banner);
    return banner.Add<NextPuzzleIndicator>(NextPuzzleIndicator::View{header, AddMultiplier(banner), pips});
}

PuzzleRocketTimer& AddCountIn(Node& footer) {
    const Box face = surface::Plaque(Box::kRound, 5);
    Node& countIn =
        AddPanel(footer, face, "countIn").Place(anchor::kCenter, {0, -4}).SetSize(480, 92).Row(20);
    PopInWhenShown(countIn);
    AddLabel(countIn, "Ready…", font::kBody.Sized(44));
    // The fixed width keeps "Ready…" from shifting as the count changes.
    Label& count =
        AddLabel(countIn.AddChild().SetWidth(150), "", font::kTitle.Sized(62).Colored(palette::kGold));
    return countIn.Add<PuzzleRocketTimer>(count);
}

std::array<Ref<Node>, 3> AddLargeMarks(Node& board) {
    std::array<Ref<Node>, 3> marks;
    // Keeps the order of MarkSprites, which may give at most three, as the array has no room for
    // more.
    std::ranges::transform(MarkSprites(), marks.begin(), [&board](const Sprite& sprite) {
        return Ref<Node>(AddIcon(board, sprite, 400).GetNode().Place(anchor::kCenter));
    });
    return marks;
}

Node& AddWaitingNotice(Node& board, std::string text) {
    Node& notice = AddPanel(board, surface::Plaque(), "waiting").Place(anchor::kCenter).SetActive(false);
    notice.Row(20).Pad(Insets::Axes(52, 36));
    // Invisible for the first quarter of a second, so a short wait shows no notice.
    const auto appear = [](Node& node, float t) { node.SetOpacity(Clamp01(2 * t - 1)); };
    notice.Add<Animator>().AddState("Show", {0.5F, appear}).SetEntry("Show");
    Spin(AddIcon(notice, Emoji{"⏳"}, 84).GetNode(), 2.5F);
    AddLabel(notice, std::move(text), font::kHeading);
    return notice;
}

void AddVerdict(Node& board, BattleView& view) {
    Node& verdict =
        AddPanel(board, surface::Plaque(), "verdict").Place(anchor::kCenter).SetWidth(860).Column().Pad(56);
    // Holds at scale 0 for 0.35 seconds, then springs to full size by 0.7.
    const auto appear = [](Node& node, float t) { node.SetScale(Eased(Ease::OutBack, Clamp01(2 * t - 1))); };
    verdict.Add<Animator>().AddState("Show", {0.7F, appear}).SetEntry("Show");
    view.verdict = verdict.SetActive(false);
    view.goMatchResultHeader = AddLabel(verdict, "", font::kHero.Colored(palette::kGold));
    view.goMatchResult = AddLabel(verdict, "", font::kTitle);
}

}  // namespace torvik::scenes
