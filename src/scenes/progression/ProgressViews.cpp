/*
 * Builds the widgets that show arena progress, from a single number tile up to the area that opens
 * the ladder. The larger ones are put together from the smaller: a row is a bar between two
 * badges, and both the mini view and the progress area contain such a row. In the progress area
 * the row's badge also drives the picture and name of the arena, through its `onIndexSet` event.
 * AddProgressArea builds the ladder screen too and connects both views to one controller.
 */
#include "scenes/progression/ProgressViews.h"

#include "economy/config/CurrentConfig.h"
#include "lobby/progression/widgets/ProgressCollapsedView.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/LadderScreen.h"

namespace torvik::scenes {
namespace {

constexpr float kRowHeight = 110;
constexpr float kPictureWidth = 700;

// Shows the arena that a badge names, so that the picture changes just when the bar says so.
class ArenaPortrait final : public Component {
public:
    ArenaPortrait(Node& frame, Label& name, Badge& badge) : frame_(frame), name_(name) {
        badge.onIndexSet.Subscribe(this, &ArenaPortrait::Show);
    }

private:
    // Arena numbers start at 1 and list positions at 0, so number 3 shows entry 2. A repeated
    // number or one outside the list is ignored, and the picture already there stays.
    void Show(int number) {
        const auto& arenas = MilestoneFile().milestones;
        if (number == shown_ || number < 1 || number > std::ssize(arenas)) return;
        frame_->DestroyChildren();
        Node& picture = AddArenaPicture(*frame_, number - 1, kPictureWidth);
        name_->SetText(arenas[static_cast<std::size_t>(number - 1)].city);
        // Stores the new number and looks at the old one. The first picture appears at once, since
        // `shown_` was still 0; later ones grow from 0.6 to full size in half a second.
        if (std::exchange(shown_, number) != 0)
            tween::Scale(picture.SetScale(0.6F), 1, 0.5F).SetEase(Ease::OutBack);
    }

    Ref<Node> frame_;
    Ref<Label> name_;
    int shown_ = 0;
};

}  // namespace

// The measures follow from `size`: 100 gives a tile of 100 by 106 with a lip of 8 and a number of
// size 56. The padding equals the lip, so that the number is centred on the face above it.
GameText& AddBadgeTile(Node& parent, float size, Tone tone) {
    Box face = surface::Raised(tone, size * 0.3F);
    face.lip = size * 0.08F;
    Node& tile = AddPanel(parent, face, "arenaBadge").SetSize(size, size * 1.06F).Pad({.bottom = face.lip});
    return AddGameText(tile, "1", font::kBody.Sized(size * 0.56F));
}

Badge& AddArenaBadge(Node& parent, float size, Tone tone) {
    GameText& number = AddBadgeTile(parent, size, tone);
    // The component goes on the tile, which is the number's parent. Placing the badge's node
    // therefore moves the whole tile.
    return number.GetNode().Parent()->Add<Badge>(Badge::View{number});
}

BadgeProgressbar& AddBadgeProgressbar(Node& parent) {
    const BarParts bar = AddBar(parent, Tone::Gold, 62);
    Node& markers = bar.node.AddChild("markers").Fill(Insets::Axes(6, 0)).Row();
    // Stands for the first segment, which has no line at its start. With three markers there are
    // four equal parts, and the lines fall at a quarter, a half and three quarters.
    AddSpacer(markers);
    const auto addMarker = [markers = Ref(markers)]() -> Node& {
        // Each begins a segment as wide as the first.
        Node& segment = markers->AddChild().Grow().SetHeight(62);
        AddPanel(segment, {.top = kWhite.WithAlpha(0.4F)})
            .SetSize(4, 50)
            .Place(anchor::kLeft, anchor::kCenter, {});
        return segment;
    };
    return bar.node.Add<BadgeProgressbar>(
        BadgeProgressbar::View{.filler = bar.fill,
                               .trophyCountIndicator = AddGameText(bar.node, "", font::kSmall.Sized(38)),
                               .addMarker = addMarker});
}

// The order of the calls decides what covers what: the badges lie over the bar's ends, and the
// next badge lies over the crown. The bar begins 84 from the edge and the badge is 104 wide, so
// they overlap by 20.
ProgressWidget::Bar AddProgressRow(Node& parent) {
    Node& row = parent.AddChild("progressRow").SetHeight(kRowHeight);
    ProgressWidget::Bar bar{.progressBar = AddBadgeProgressbar(row)};
    bar.progressBar->GetNode().FillWidth(84, 84);
    bar.badge = AddArenaBadge(row);
    bar.badge->GetNode().Place(anchor::kLeft);
    // Ends the bar near the top of the ladder, where there is no next badge to cover it.
    AddIcon(row, icon::kCrown, 96).GetNode().Place(anchor::kRight, {-4, 4});
    bar.nextBadge = AddArenaBadge(row, 104, Tone::Grey);
    bar.nextBadge->GetNode().Place(anchor::kRight);
    return bar;
}

MiniProgressionView& AddMiniProgression(Node& parent) {
    Node& node = parent.AddChild("miniProgression").SetHeight(kRowHeight);
    // The view gets this inner node as well as the bar. Hiding it leaves the outer node, with its
    // height of 110, in the layout.
    Node& container = node.AddChild().Fill().Column();
    return node.Add<MiniProgressionView>(AddProgressRow(container), container);
}

ProgressArea AddProgressArea(Node& parent, Node& sceneRoot, std::vector<Ref<Node>> itemsToHide) {
    Node& area = parent.AddChild("progressArea").Column();
    const ButtonParts open = AddBareButton(area, "ladder");
    Node& column = open.body.Column(14).AddChild().SetWidth(880).Column(14);
    Node& frame = column.AddChild().SetHeight(kPictureWidth * 0.9F);

    Label& name = AddLabel(column, "", font::kTitle);
    const ProgressWidget::Bar bar = AddProgressRow(column);
    // Subscribes to the badge before the collapsed view receives the bar, so that an index set
    // from then on reaches the portrait.
    column.Add<ArenaPortrait>(frame, name, *bar.badge);
    auto& collapsed = column.Add<ProgressCollapsedView>(bar);

    const LadderScreen ladder = AddLadderScreen(sceneRoot);
    // The ladder's closing button, which has no handler of its own so far, is passed in as
    // `expandButton`.
    auto& controller = area.Add<ProgressionViewController>(
        ProgressionViewController::View{.collapsedView = collapsed,
                                        .expandedView = ladder.controller,
                                        .openButton = open.button,
                                        .expandButton = ladder.close,
                                        .itemsToHide = std::move(itemsToHide)});
    return {area, controller, ladder.controller};
}

}  // namespace torvik::scenes
