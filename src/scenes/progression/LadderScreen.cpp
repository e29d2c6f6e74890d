/*
 * Lays out the trophy road as a full screen: a title strip, a scrolled page and a strip with the
 * closing button. On the page a vertical bar with ticks stands left of the column of rungs, and
 * both use the same head and foot room so that they line up. MilestoneProgressionView gets
 * functions that add rungs and ticks on demand, so the road is empty when this code ends. The
 * controller and the closing button are returned for the caller to connect.
 */
#include "scenes/progression/LadderScreen.h"

#include "lobby/ladder/MilestoneProgressBarView.h"
#include "lobby/ladder/MilestoneProgressionView.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/LadderCards.h"
#include "ui/layout/AutoScrollHelper.h"

namespace torvik::scenes {
namespace {

// Below the HUD's layer, so that the counter bar stays on top of the open ladder.
constexpr int kLadderLayer = layer::kHud - 10;
// Room below the first rung and above the last.
constexpr float kFoot = 40;
constexpr float kHead = 60;
// The middle of the bar, measured from the page's left edge. With a width of 28 the bar spans 218
// to 246.
constexpr float kRoadX = 232;
constexpr float kRoadWidth = 28;

// The player's count rides on the filler's end.
PBFiller& AddFiller(Node& road) {
    Node& filler = AddPanel(road, {.top = palette::kGold}, "filler").SetWidth(kRoadWidth);
    // With its pivot at the bottom, the filler grows upwards when its height changes.
    filler.Place(anchor::kBottom).SetPivot(anchor::kBottom);
    constexpr Box kFace{.top = kWhite, .radius = 30, .lip = 8, .lipColor = Color::Hex(0x9DBBDD)};
    // The marker's right edge lies on the bar's middle line. At a width of 216 it starts 16 from
    // the page's edge, so a wider one soon runs off the page.
    Node& marker = filler.AddChild().SetSize(216, 150).Place(anchor::kTop, anchor::kRight, {});
    AddPanel(marker, {.top = kWhite, .radius = 8})
        .SetSize(44, 44)
        .Place(anchor::kRight, {-46, 4})
        .SetRotation(45);
    Node& card =
        AddPanel(marker, kFace).Fill({.right = 62}).Column().AlignAlong(Align::Center).Pad({8, 4, 8, 8});
    AddIcon(card, icon::kTrophy, 62);
    // The initial height is 40 + 175 = 215, the middle of the lowest rung, where the first tick
    // sits.
    return filler.Add<PBFiller>(PBFiller::View{.head = marker,
                                               .trophyText = AddGameText(card, "0", font::kOnCard),
                                               .fillSpeed = 0.14F,
                                               .initialHeight = kFoot + kRungHeight / 2});
}

struct Road {
    MilestoneProgressBarView& bar;
    Node& filler;
};

Road AddRoad(Node& content) {
    Node& road = content.AddChild("road")
                     .SetWidth(kRoadWidth)
                     .Place(anchor::kLeft, anchor::kCenter, {kRoadX, 0})
                     .FillHeight();
    // The dark track stops 60 + 175 = 235 below the top, at the middle of the highest rung. It is
    // added before the filler, which has to cover it.
    AddPanel(road, {.top = palette::kInk.WithAlpha(0.7F)}).Fill({.top = kHead + kRungHeight / 2});
    PBFiller& filler = AddFiller(road);
    Node& ticks = road.AddChild("ticks").Fill({.top = kHead, .bottom = kFoot}).Column();
    // `ticks` is captured as a Ref because a plain copy capture of a reference would copy the node
    // itself. `barOffset` is the part of the road's height that belongs to no rung: ten rungs give
    // 3500 + 100 = 3600.
    auto& bar = road.Add<MilestoneProgressBarView>(MilestoneProgressBarView::View{
        .tickImage = [ticks = Ref(ticks)]() -> TickObject& { return AddTick(*ticks); },
        .filler = filler,
        .barOffset = kFoot + kHead});
    return {bar, filler.GetNode()};
}

// A dark strip across the whole screen, with a page-wide row on it.
Node& AddStrip(Node& screen, float height, Insets padding) {
    return AddPanel(screen, surface::kNight)
        .SetHeight(height)
        .AddChild()
        .SetSize(metrics::kPageWidth, height)
        .Pad(padding)
        .Row();
}

}  // namespace

LadderScreen AddLadderScreen(Node& root) {
    Node& screen =
        root.AddChild("ladderScreen").Fill().Column().SetSortingOrder(kLadderLayer).SetActive(false);
    AddBackdrop(screen, Color::Hex(0x5B46B8), Color::Hex(0x2D86D9));
    Node& title = AddStrip(screen, metrics::kHudHeight + 110, {.top = metrics::kHudHeight - 10});
    AddRibbon(title, "Trophy Road", Tone::Gold, font::kTitle.Sized(66)).GetNode().Parent()->SetWidth(560);

    const ScrollParts scroll = AddScroll(screen, 0);
    Node& page = scroll.content.AddChild().SetWidth(metrics::kPageWidth).Column();
    // The road is added before the rungs and so lies under the cards where they meet.
    const Road road = AddRoad(page);
    Node& rungs = page.AddChild("rungs").Column().Pad({kRoadX + 66, kHead, 32, kFoot});

    const ButtonParts close = AddButton(AddStrip(screen, 200, {}), "close", "OK");
    close.node.SetWidth(520);

    // The three functions fill the same column, and each puts its rung on top. The order in which
    // the view calls them is thus the order of the road, from the bottom up. The touch blocker is
    // added after the strips and the scroll area, so that it covers them when it is switched on.
    auto& view = screen.Add<MilestoneProgressionView>(MilestoneProgressionView::View{
        .milestoneTemplate = [rungs = Ref(rungs)](const MSViewData& data) -> MilestoneUIItem& {
            return AddArenaRung(*rungs, data);
        },
        .startMilestoneTemplate = [rungs = Ref(rungs)](const MSViewData& data) -> MilestoneUIItem& {
            return AddStartRung(*rungs, data);
        },
        .subMsTemplate = [rungs = Ref(rungs)](const MSChildViewData& data) -> SubMilestoneView& {
            return AddMilestoneRung(*rungs, data);
        },
        .progressBarView = road.bar,
        .touchBlocker = screen.AddChild("touchBlocker").Fill().BlockPointer().SetActive(false),
        .scrollView = scroll.scroll,
        .autoscroll = screen.Add<AutoScrollHelper>(AutoScrollHelper::View{.scrollView = scroll.scroll,
                                                                          .contentRect = scroll.content,
                                                                          .fillerRect = road.filler,
                                                                          .viewPanelrect = scroll.node})});
    return {screen.Add<MilestoneController>(view), close.button};
}

}  // namespace torvik::scenes
