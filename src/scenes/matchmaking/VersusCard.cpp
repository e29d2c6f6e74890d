/*
 * Builds the banner for each side of a battle, and the two fillers that can occupy the opponent's
 * banner before there is an opponent to show. The side chooses the colour, the edge the card keeps
 * to and which end the portrait takes, so one function serves both. The fillers place their
 * contents with the same two slot helpers as the card, so a searching face or an empty seat lies
 * exactly where the real portrait will be. Widgets are created blank or at "0" and handed on by
 * reference, to MMProfileHelper and to the caller.
 */
#include "scenes/matchmaking/VersusCard.h"

#include "engine/tween/Tween.h"
#include "online/profile/DpOptionManager.h"
#include "online/profile/FlagsManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/progression/ProgressViews.h"

namespace torvik::scenes {
namespace {

// The widths have to add up: a 270 portrait, 520 of details and an inset of 44 at each end take
// 878 of the 940, which leaves 62 between the two parts.
constexpr Vec2 kCardSize{940, 370};
constexpr float kPortrait = 270;
constexpr float kInset = 44;
constexpr float kDetailsWidth = 520;

// The portrait is at the card's outer end, and the details at its inner end.
Node& AddPortraitSlot(Node& card, Side side) {
    const bool isLeft = side == Side::Player;
    return card.AddChild("portrait")
        .Place(isLeft ? anchor::kLeft : anchor::kRight, {isLeft ? kInset : -kInset, 6});
}

// The test for the left end is the reverse of the one in AddPortraitSlot, so the two parts never
// share an end. For the player the portrait is 44 in from the left and the details are 44 in from
// the right.
Node& AddDetails(Node& card, Side side) {
    const bool isLeft = side == Side::Opponent;
    return card.AddChild("details")
        .SetWidth(kDetailsWidth)
        .Place(isLeft ? anchor::kLeft : anchor::kRight, {isLeft ? kInset : -kInset, 6})
        .Column(14)
        .AlignAcross(Align::Center);
}

void AddBouncingDots(Node& parent) {
    Node& row = parent.AddChild("dots").Row(20).SetHeight(64);
    for (int index = 0; index < 3; ++index) {
        // Each dot trails the one before it by 60 degrees of a 360 degree turn, which is 0.15 of
        // the 0.9 seconds. Taking the maximum with 0 drops the lower half of the turn, so a dot
        // rests in the row for that time and does not sink below it.
        const auto hop = [lag = 60.0F * static_cast<float>(index)](Node& dot, float t) {
            dot.SetOffset({0, 22 * std::max(Direction(360 * t - lag).y, 0.0F)});
        };
        Node& dot = AddPanel(row, {.top = kWhite, .radius = Box::kRound}).SetSize(28, 28);
        dot.Add<Animator>().AddState("Hop", {0.9F, hop, true}).SetEntry("Hop");
    }
}

void AddFaceReel(Node& parent) {
    const AvatarParts avatar = AddAvatar(parent, kPortrait);
    const auto faces = DPOptionConfig().GetDpOptions();
    // One pass through all the faces takes the whole cycle, so a longer list flickers faster. The
    // whole part of the position picks the face and the fraction slides it from 24 down to -24:
    // with 10 faces and t at 0.25 the position is 2.5, so face 2 is shown halfway, at offset 0.
    // The captures are by value because the animator runs this long after the function has
    // returned.
    const auto roll = [faces, face = Ref(avatar.face)](Node&, float t) {
        const float position = t * static_cast<float>(faces.size());
        const auto index = static_cast<std::size_t>(position);
        // At t = 1 the index equals the number of faces, and the remainder brings it back to the
        // first.
        face->SetSprite(Emoji{std::string(faces[index % faces.size()].face)});
        face->GetNode().SetOffset({0, Lerp(24, -24, position - static_cast<float>(index))});
    };
    avatar.node.Add<Animator>().AddState("Roll", {5, roll, true}).SetEntry("Roll");
    Bob(AddIcon(avatar.node, icon::kMagnifier, 130).GetNode().Place(anchor::kBottomLeft, {-50, -24}), 10,
        1.1F);
}

}  // namespace

// The parts must exist before the helper is added, since its View refers to them. The returned
// references point into the node tree as well, so they last only as long as the card does.
VersusCard AddVersusCard(Node& parent, Side side) {
    const bool isPlayer = side == Side::Player;
    Box face = surface::Raised(isPlayer ? Tone::Blue : Tone::Red, 60);
    face.gloss = 0;
    face.border = 6;
    face.borderColor = palette::kPaper;
    Node& card = AddPanel(parent, face, isPlayer ? "playerCard" : "opponentCard").SetSize(kCardSize);
    card.AlignSelf(isPlayer ? Align::Start : Align::End);

    Node& portrait = AddPortraitSlot(card, side);
    const AvatarParts avatar = AddAvatar(portrait, kPortrait);
    // The slot pops in, not just the avatar, so the badge attached to it below comes along.
    PopInWhenShown(portrait);
    Badge& badge = AddArenaBadge(portrait, 96);
    // The badge is centred on the portrait's lower corner that faces the details, then pulled 14
    // back towards the portrait. That corner is the right one for the player and the left one for
    // the opponent.
    badge.GetNode().Place(isPlayer ? anchor::kBottomRight : anchor::kBottomLeft, anchor::kCenter,
                          {isPlayer ? -14.0F : 14.0F, 26});
    if (!isPlayer) AddSparkleBurst(portrait);

    Node& details = AddDetails(card, side);
    Node& identity = details.AddChild().Row(20);
    Image& flag = AddIcon(identity, FlagsManager::obj().defaultFlag, 72);
    GameText& name = AddGameText(identity, "", font::kTitle);
    // The flag takes 72 and the gap 20, so a name of at most 420 keeps the row at 512, within the
    // 520 of the details.
    name.GetNode().SetMaxSize({kDetailsWidth - 100, 100});

    Node& score = details.AddChild().Row(32);
    const AmountParts trophies = AddAmount(score, icon::kTrophy, "0", font::kBody);
    GameText& elo = AddGameText(score, "", font::kNumber.Sized(46));

    // Starts hidden, so the pop plays when the stake is switched on and not when the card is
    // built.
    Node& stake = AddPanel(details, surface::kPill, "stake").Pad({16, 8, 32, 8}).SetActive(false);
    const AmountParts fee = AddAmount(stake, icon::kCoin, "0");
    PopInWhenShown(stake);

    // Here profileSection is the details column and oldProfileSection is the portrait slot.
    auto& helper = card.Add<MMProfileHelper>(MMProfileHelper::View{.profileName = name,
                                                                   .trophyCount = trophies.text,
                                                                   .battleFeeAmount = fee.text,
                                                                   .eloText = elo,
                                                                   .profileImage = avatar.face,
                                                                   .countryFlagImage = flag,
                                                                   .trophySection = trophies.node,
                                                                   .scoreSection = score,
                                                                   .profileSection = details,
                                                                   .oldProfileSection = portrait,
                                                                   .battleFeeSection = stake});
    return {card, helper, badge, fee.icon.GetNode(), fee.text};
}

// Lies over the card's own portrait and details without hiding them. The returned node is the
// handle for switching the whole panel, and the countdown is blank until the caller writes to it.
SearchPanel AddSearchPanel(Node& opponentCard) {
    Node& panel = opponentCard.AddChild("searching").Fill();
    AddFaceReel(AddPortraitSlot(panel, Side::Opponent));
    Node& details = AddDetails(panel, Side::Opponent);
    AddLabel(details, "Searching", font::kTitle);
    Node& progress = details.AddChild().Row(24);
    AddBouncingDots(progress);
    return {panel, AddGameText(progress, "", font::kNumber.Sized(72))};
}

// Has no countdown, so the dots go straight into the column and the panel's node is all the caller
// gets.
Node& AddWaitingPanel(Node& opponentCard) {
    Node& panel = opponentCard.AddChild("waiting").Fill();
    const AvatarParts seat =
        AddAvatar(AddPortraitSlot(panel, Side::Opponent), kPortrait, {}, palette::kSlate);
    Bob(AddLabel(seat.node, "?", font::kHero.Sized(160)).GetNode(), 8);
    Node& details = AddDetails(panel, Side::Opponent);
    AddLabel(details, "Waiting", font::kTitle);
    AddBouncingDots(details);
    return panel;
}

}  // namespace torvik::scenes
