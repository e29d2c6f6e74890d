/*
 * Builds one side's card and returns references to the parts that change during play. AddSideCard
 * works from top to bottom: avatar and name, score, marks, clock. The helpers make one part each
 * and put its component, where it has one, on that part's own node. Both sides share this code;
 * isPlayer picks the node names and is passed on to the score, marks and clock components.
 */
#include "scenes/battle/SideCard.h"

#include "lobby/progression/widgets/Badge.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/widgets/ScoreProgressUIElement.h"
#include "scenes/kit/Motion.h"
#include "scenes/progression/ProgressViews.h"

namespace torvik::scenes {
namespace {

constexpr int kMostMarks = 10;
constexpr float kMarkSize = 72;

// Three dots in a speech bubble.
Node& AddThinkingIcon(Node& avatar) {
    Node& bubble =
        AddPanel(avatar, {.top = kWhite, .radius = Box::kRound}, "thinking").SetSize(68, 40).Row(6);
    bubble.Place(anchor::kTopRight, anchor::kCenter, {-8, -10}).SetActive(false);
    // The dots and their gaps take 3 × 12 + 2 × 6 = 48 of the bubble's width of 68.
    for (int i = 0; i < 3; ++i) AddIcon(bubble, Box{.top = palette::kSlate, .radius = Box::kRound}, 12);
    PopInWhenShown(bubble);
    return bubble;
}

ScoreProgressUIElement& AddScore(Node& parent, bool isPlayer) {
    Label& text = AddLabel(parent, "0", font::kNumber.Sized(68));
    // The sparks hang on the score's own node, so they move with the number. They do not start by
    // being shown; the score element has to play them.
    Node& sparks = text.GetNode().AddChild("sparks").Place(anchor::kCenter).SetSize(140, 30);
    return text.GetNode().Add<ScoreProgressUIElement>(ScoreProgressUIElement::View{
        .isPlayer = isPlayer,
        .txtProgressBarText = text,
        .goFireParticleSystem = sparks.Add<Particles>(Particles::Recipe{.sprites = {icon::kSparkle},
                                                                        .colors = {palette::kGold, kWhite},
                                                                        .perSecond = 20,
                                                                        .seconds = {0.3F, 0.6F},
                                                                        .size = {14, 26},
                                                                        .speed = {160, 320},
                                                                        .playsWhenShown = false})});
}

ProfileStar AddMarkSlot(Node& row) {
    Node& slot = AddPanel(row, {.top = palette::kInk.WithAlpha(0.35F), .radius = 20}, "mark");
    // The slots share the row's width equally, but none grows beyond 78. Ten at full width would
    // need 10 × 78 + 9 × 10 = 870 units.
    slot.Grow().SetHeight(kMarkSize).SetMaxSize({kMarkSize + 6, kMarkSize});
    // The initialisers run in this order, so the mark lies over the pale background and the burst
    // over both. The burst is scaled down to suit a small slot.
    return {.slot = slot,
            .backgroundImage =
                slot.AddChild().Fill().Add<Image>(Box{.top = kWhite.WithAlpha(0.5F), .radius = 20}),
            .image = slot.AddChild().Fill(Insets::Axes(2, 7)).Add<Image>(),
            .particleContainer = AddSparkleBurst(slot).GetNode().SetScale(0.4F).SetActive(false)};
}

IngameProfileManager& AddMarks(Node& card, bool isPlayer) {
    Node& row = card.AddChild("marks").Row(10);
    IngameProfileManager::View view{.boolIsPlayerProfile = isPlayer, .sprites = MarkSprites()};
    for (int i = 0; i < kMostMarks; ++i) view.arrStars.push_back(AddMarkSlot(row));
    return row.Add<IngameProfileManager>(std::move(view));
}

CountdownTimerManager& AddClock(Node& card, bool isPlayer) {
    Node& row = card.AddChild(isPlayer ? "playerClock" : "opponentClock").Row(8).SetHeight(48);
    const BarParts bar = AddBar(row, Tone::Green, 36);
    bar.node.Grow();
    // Pale, since the clock tints it.
    bar.fill.SetSprite(
        Box{.top = kWhite, .bottom = Color::Hex(0xE0E0E0), .radius = Box::kRound, .gloss = 0.3F});
    // A first colour for the pale fill, until the clock sets its own.
    bar.fill.SetColor(Color::Hex(0x41bb0c));
    // The middle is clear, so the fill shows through and only the border is seen.
    Image& rim = bar.node.AddChild("rim").Fill().Add<Image>(
        Box{.top = kClear, .radius = Box::kRound, .border = 3, .borderColor = kWhite.WithAlpha(0.6F)});
    Label& seconds = AddLabel(row, "", font::kBody.Sized(42));
    // A fixed width, so that the bar keeps its length when the number of digits changes.
    seconds.GetNode().SetWidth(66);
    return row.Add<CountdownTimerManager>(CountdownTimerManager::View{isPlayer, rim, bar.fill, seconds});
}

}  // namespace

// The position in this array is the meaning: swapping two entries would show the wrong mark for a
// result.
std::array<Sprite, 3> MarkSprites() {
    return {Drawing{"mark-star"}, Drawing{"mark-cross"}, Drawing{"mark-clock"}};
}

SideCard AddSideCard(Node& row, bool isPlayer) {
    Node& card = AddPanel(row, surface::kGlass, isPlayer ? "playerCard" : "opponentCard").Grow();
    card.Column(10).Pad({22, 20, 16, 12});

    Node& who = card.AddChild().Row(22).SetHeight(140);
    const AvatarParts avatar = AddAvatar(who, 130);
    Badge& badge = AddArenaBadge(avatar.node, 60);
    badge.GetNode().Place(anchor::kBottomRight, anchor::kCenter, {-6, 18});
    // The negative gap draws the score up under the name.
    Node& standing = who.AddChild().Grow().Column(-8);
    Node& title = standing.AddChild().Row(10);
    Label& name = AddLabel(title, "", font::kBody.Sized(42));
    // A long name is held to 240 units, which leaves room for the flag beside it.
    name.GetNode().SetMaxSize({240, 60});

    SideCard parts{.face = avatar.face, .name = name, .flag = AddIcon(title, {}, 48), .badge = badge};
    // The calls add nodes as they run, so their order is the layout: AddMarks before AddClock puts
    // the marks above the clock.
    parts.side.thinkingIcon = AddThinkingIcon(avatar.node);
    parts.side.score = AddScore(standing, isPlayer);
    parts.marks = AddMarks(card, isPlayer);
    parts.side.countdown = AddClock(card, isPlayer);
    return parts;
}

}  // namespace torvik::scenes
