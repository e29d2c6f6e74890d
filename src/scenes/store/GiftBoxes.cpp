/*
 * Builds the daily gift: a lobby side button, a sheet with a ring of boxes, and a footer for
 * prompts and payments. DailyRewardView receives the ring and a function that makes a box in it,
 * while DailyRewardSystem receives the view and the payments. The order matters: the view and
 * payments must exist before the system, and the system before the close handler and the side
 * button, which both refer to it.
 */
#include "scenes/store/GiftBoxes.h"

#include <cmath>

#include "core/sound/Sounds.h"
#include "scenes/kit/Motion.h"
#include "scenes/store/Cards.h"
#include "scenes/store/SideButtons.h"
#include "ui/effects/Animatables.h"
#include "ui/layout/CircleGrid.h"

namespace torvik::scenes {
namespace {

constexpr float kBoxSize = 250;

// It rattles harder and harder, and then the lid flies off in a burst of light.
Animator& AnimateOpening(Node& picture, Node& lid, Node& light) {
    constexpr float kBurst = 0.55F;
    // Sets the whole pose from t alone, so a state can start from any earlier pose. The captured
    // references name nodes in the tree, not locals, and so stay valid after this function
    // returns.
    const auto open = [&lid, &light](Node& box, float t) {
        // Zero until t reaches 0.55, then eased up to 1. At t = 0.775 the clamped value is 0.225 /
        // 0.45 = 0.5, which eases to 0.875: the light is at 0.875 of its size and the lid has
        // faded to about a third.
        const float burst = Eased(Ease::OutCubic, Clamp01((t - kBurst) / (1 - kBurst)));
        // The swing grows with t, from nothing to nearly 9 degrees, over about four full swings.
        // It snaps straight as the lid goes.
        box.SetRotation(t < kBurst ? 16 * t * std::sin(t * 46) : 0);
        // Cubing the burst keeps the lid visible for longer: halfway through its flight it is
        // still at 0.875 opacity.
        lid.SetOffset(Vec2{50, 130} * burst).SetRotation(-28 * burst).SetOpacity(1 - burst * burst * burst);
        light.SetScale(burst).SetOpacity(burst).SetRotation(60 * t);
    };
    // Reset has no length and ignores the time it is given. It applies the pose at 0, which shuts
    // the lid, straightens the box and hides the light.
    return picture.Add<Animator>()
        .AddState("Open", {1.1F, open})
        .AddState("Reset", {0, [open](Node& box, float) { open(box, 0); }});
}

RewardBox& AddBox(Node& grid, int index) {
    Node& node = grid.AddChild("box" + std::to_string(index + 1)).SetSize(kBoxSize, kBoxSize);
    Image& light = AddIcon(node, icon::kRays, kBoxSize * 2);
    light.SetColor(palette::kGold);
    // Body and lid share this node so that they rattle together. The light stays outside it and
    // turns on its own.
    Node& picture = node.AddChild();
    Image& body = AddIcon(picture, art::kGiftBox, kBoxSize);
    Node& lid = AddIcon(picture, art::kGiftLid, kBoxSize).GetNode();
    auto& animation = node.Add<RewardBoxAnimation>(
        AnimateOpening(picture, lid, light.GetNode().Place(anchor::kCenter).SetOpacity(0)));

    Node& contents = node.AddChild().Row(14).Place(anchor::kTop, {0, -20}).SetActive(false);
    const auto amount = [&contents](Sprite sprite) {
        const AmountParts parts = AddAmount(contents, std::move(sprite), "", font::kNumber.Sized(46));
        return RewardAmountsView::Amount{parts.node, parts.text};
    };
    node.Add<RewardAmountsView>(RewardAmountsView::View{contents, amount(icon::kCoin), amount(icon::kHint),
                                                        amount(icon::kRetry), amount(icon::kExtraTime)});
    auto& box = node.Add<RewardBox>(
        RewardBox::View{body, art::kGiftBox, art::kGiftBoxOpen, lid, animation, node.Add<RewardInfoView>()});
    // Any press within the box's square counts, not just one on the picture.
    node.Add<Button>().onClick.Subscribe(&box, &RewardBox::OnClick);
    return box;
}

CircleGrid& AddRing(Node& content) {
    constexpr Box kTable{.top = Color::Hex(0x6C4BD8), .bottom = Color::Hex(0x35207F), .radius = 44};
    Node& table = AddPanel(content, kTable).SetHeight(860);
    AddIcon(table, icon::kRays, 820).SetColor(palette::kGold.WithAlpha(0.55F));
    AddIcon(table, Glyph{"♚", palette::kGold, palette::kInk}, 170);
    // The boxes get a node of their own, so the rays and the glyph are not among the children of
    // the ring.
    auto& ring = table.AddChild("ring").SetSize(590, 590).Add<CircleGrid>();
    ring.shuffleCount = 2;
    ring.shuffleSpeed = 14;
    ring.shuffleInterval = 0.06F;
    return ring;
}

BasicTransaction::View AddPayments(Node& footer) {
    // The coin price starts empty and is handed over as a text to be filled in. The ad button
    // carries no amount.
    const ButtonParts buy = AddButton(footer, "anotherForCoins", "Another box");
    return {buy.button, AddAmount(buy.body, icon::kCoin, "").text,
            AddButton(footer, "anotherForAd", "Another box", Tone::Purple, icon::kVideo).button};
}

Button& AddGiftButton(Node& root, Node& sideButtons, DailyRewardSystem& system) {
    const SideButton side = AddSideButton(sideButtons, "gift", Tone::Gold, "Daily Gift");
    // Box and lid go under one node so that the wiggle turns them as one.
    Node& picture = side.button.body.AddChild();
    AddIcon(picture, art::kGiftBox, 120);
    AddIcon(picture, art::kGiftLid, 120);
    picture.Add<UIElementWiggleAnimation>().flWiggleAngle = 12;

    Node& badge =
        AddTag(side.slot, "1").GetNode().Parent()->Place(anchor::kTopRight, anchor::kCenter, {-10, -10});
    // The badge's condition is attached to the slot and the slot's to the root, so neither depends
    // on the node that it hides. The badge's "1" is fixed text; what varies is whether it is
    // shown.
    ShowWhile(side.slot, badge, [&system] { return system.HasBoxToOpen(); });
    ShowWhile(root, side.slot, [&system] { return system.HasBoxes(); });
    return side.button.button;
}

}  // namespace

GiftBoxParts AddGiftBoxes(Node& root, Node& sideButtons) {
    Node& sheet = AddLobbySheet(root, "giftPanel");
    const DialogParts dialog = AddDialog(sheet, "Daily Gift", Tone::Gold, 980);
    Node& content = dialog.content.Column(24).Pad({40, 96, 40, 44});
    CircleGrid& ring = AddRing(content);
    GameText& rule = AddGameText(content, "", font::kOnCard.Sized(44).Colored(palette::kSlate));

    // The prompt, the exhausted message and the payment buttons share this footer. Its fixed
    // height keeps the dialog from changing size as they come and go.
    Node& footer = content.AddChild().SetHeight(metrics::kButtonHeight).AlignAcross(Align::Stretch);
    Node& prompt = AddLabel(footer, "Pick a box!", font::kOnCard.Sized(60)).GetNode();
    GameText& exhausted = AddGameText(footer, "", font::kOnCard.Sized(52));
    auto& payments = footer.Add<BasicTransaction>(AddPayments(footer));
    Button& close = AddCloseButton(dialog.card).button;

    // Belongs to the sheet and is added after the dialog, so it covers the dialog as well and
    // blocks presses on it while active.
    Image& focus =
        sheet.AddChild("focus").Fill().BlockPointer().SetActive(false).Add<Image>(Box{.top = palette::kInk});
    auto& view = sheet.Add<DailyRewardView>(DailyRewardView::View{
        ring, [&ring](int index) -> RewardBox& { return AddBox(ring.GetNode(), index); }, focus,
        prompt.SetActive(false), exhausted, rule});
    // Lives on the root, not on the sheet, so that the side button can still query it while the
    // sheet is closed.
    auto& system = root.Add<DailyRewardSystem>(view, payments);
    close.onClick.Subscribe(&system, [&system] {
        OndrixUtils::PlayPopupCloseSound();
        system.Close();
    });
    return {system, view, AddGiftButton(root, sideButtons, system)};
}

}  // namespace torvik::scenes
