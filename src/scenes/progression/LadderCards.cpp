/*
 * Builds the pieces of the trophy road: arena cards, smaller milestone cards and the ticks beside
 * them. Each card function adds a rung to the top of the column, lays out the card, and collects
 * its locked and unlocked looks in a LockLook. That goes to a disabler component on the rung, and
 * the widgets go to the rung's view component. AddArenaCard does the work that the normal,
 * marketing and start rungs have in common and leaves the last component to its callers.
 */
#include "scenes/progression/LadderCards.h"

#include "economy/config/CurrentConfig.h"
#include "lobby/ladder/LadderToggles.h"
#include "lobby/ladder/MarketingMSView.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "ui/effects/AnimationHelper.h"

namespace torvik::scenes {
namespace {

// Used for both the frame and the picture inside it, so the two stay equally wide.
constexpr float kPictureWidth = 310;
constexpr TextStyle kAmount = font::kBody.Sized(40);

Box CardFace(Color top, Color bottom, Color rim) {
    return {.top = top,
            .bottom = bottom,
            .radius = 44,
            .border = 6,
            .borderColor = rim,
            .lip = 10,
            .lipColor = palette::kInk.WithAlpha(0.55F)};
}

Box LockedFace() {
    return CardFace(Color::Hex(0x55639B), Color::Hex(0x364377), Color::Hex(0x7785BC));
}

// Each new rung becomes the first child, so adding A, B and C gives C, B, A from top to bottom.
// The road therefore has to be filled from its lowest rung upwards.
Node& AddRung(Node& rungs) {
    Node& rung = rungs.AddChild("rung").SetHeight(kRungHeight).AlignAcross(Align::Stretch);
    rung.SetSiblingIndex(0);
    return rung;
}

// A flash of light that grows and fades.
UnlockAnimation Flash(float size, float seconds) {
    // Runs later, once for each flash, so it holds copies of `size` and `seconds`; references to
    // the parameters would dangle by then.
    return [=](Node& parent) -> IAnimationHelper& {
        Node& flash = parent.AddChild("flash").Place(anchor::kCenter);
        AddIcon(flash, icon::kGlow, size).SetColor(palette::kGold);
        AddSparkleBurst(flash);
        // At t = 0 the node has scale 0.5 and is opaque. At t = 0.5 it has scale 1.375 and opacity
        // 0.75, and at t = 1 it has scale 1.5 and is invisible.
        const auto pose = [](Node& node, float t) {
            node.SetScale(0.5F + Eased(Ease::OutCubic, t)).SetOpacity(1 - t * t);
        };
        flash.Add<Animator>().AddState("Flash", {seconds, pose}).Play("Flash");
        // The flash is set to be destroyed when it finishes, so callers should not keep the
        // returned reference beyond that.
        return flash.Add<AnimationHelper>(AnimationHelper::Settings{.destroyOnFinish = true});
    };
}

// The coins, and a picture of each booster. It fills in the reward's part of `look`.
GameText& AddRewardLine(Node& parent, const BaseCombinedEconomyModel& reward, LockLook& look) {
    // Each booster is shown by one icon, whatever its count: three hints and no retries give a
    // single hint icon. The coin text starts empty and is returned for the view to fill in.
    Node& line = AddPanel(parent, surface::kPill).Row(10).Pad({12, 8, 22, 8}).AlignSelf(Align::Start);
    GameText& coins = AddAmount(line, icon::kCoin, "", kAmount).text;
    const BaseInventoryModel& boosters = reward.inventory;
    if (boosters.hint > 0) AddIcon(line, icon::kHint, 46);
    if (boosters.retry > 0) AddIcon(line, icon::kRetry, 46);
    if (boosters.extraTime > 0) AddIcon(line, icon::kExtraTime, 46);
    // A reward equal to the default one hides the whole line. The line is still built, so the
    // returned text and the references in `look` stay valid.
    line.SetActive(reward != BaseCombinedEconomyModel{});

    look.rewardTexts = {coins};
    look.rewardContainer = line.Get<Image>();
    look.disabledColor = kWhite;
    look.enabledColor = palette::kGold;
    return coins;
}

// Returns the text alone. Callers reach the row with its trophy through the text's parent.
GameText& AddNeed(Node& parent, std::string trophies) {
    const AmountParts need = AddAmount(parent, icon::kTrophy, std::move(trophies), kAmount);
    need.node.AlignSelf(Align::Start);
    return need.text;
}

// The text's parent is the tag around it. That tag is hidden here and returned beside the text, so
// the receiver can show the two as one.
CountdownLabel AddCountdown(Node& card) {
    GameText& text = AddTag(card, "", Tone::Purple);
    return {text, text.GetNode().Parent()->Place(anchor::kBottom, anchor::kCenter, {0, 8}).SetActive(false)};
}

// Pairs each arena's city with a function that draws its picture. `index` is copied into that
// function because the drawing happens after the loop has moved on. The first arena gets picture
// 0, the second picture 1, and picture 0 is also the default.
MSConfig ArenaPictures() {
    const auto pictureOf = [](int index) {
        return [=](Node& frame) { AddArenaPicture(frame, index, kPictureWidth); };
    };
    MSConfig config{.defaultImage = pictureOf(0)};
    for (int index = 0; const MilestonesModel& arena : MilestoneFile().milestones) {
        config.displayImages.push_back({arena.city, pictureOf(index++)});
    }
    return config;
}

struct ArenaCard {
    Node& rung;
    MilestoneUIItem::View view;
    CountdownLabel countdown;
};

// The arena's position in the milestone file selects its colours: the third entry gives index 2.
// An id that is not in the list gives the list's size, one past the last index.
ArenaCard AddArenaCard(Node& rungs, const MSViewData& data) {
    const auto& arenas = MilestoneFile().milestones;
    const ArenaLook& arena = LookOfArena(
        static_cast<int>(std::ranges::find(arenas, data.id, &MilestonesModel::id) - arenas.begin()));
    Node& rung = AddRung(rungs);
    Node& card = rung.AddChild().Fill(Insets::Axes(0, 14)).Row(14).Pad({16, 0, 20, 10});
    LockLook look{.baseContainer = card.Add<Image>(),
                  .disabledSprite = LockedFace(),
                  .enabledSprite = CardFace(arena.skyTop, arena.skyBottom, kWhite)};
    Node& frame = card.AddChild().SetWidth(kPictureWidth);
    look.lockedPanel = AddIcon(card, icon::kLock, 72).GetNode().Place(anchor::kTopRight, {-22, -22});

    Node& words = card.AddChild().Grow().Column(6);
    const auto left = [](TextStyle style) { return style.Aligned(Align::Start); };
    // `dp` is the empty frame to the left of the words; the functions in `config` can draw the
    // arena into it later.
    MilestoneUIItem::View view{.dp = frame, .unlockAnimation = Flash(700, 1), .config = ArenaPictures()};
    view.arenaIndex = AddLabel(words, "", left(font::kSmall)).GetNode().Add<TextTMP>("Arena ");
    view.msName = AddGameText(words, "", left(font::kHeading.Sized(52)));
    view.msName->GetNode().SetSize(386, 72);
    view.trophiesRequiredText = AddNeed(words, "");
    view.rewardText = AddRewardLine(words, data.reward, look);

    constexpr Box kHalo{.top = kClear, .radius = 54, .border = 10, .borderColor = palette::kGold};
    // Reaches 8 further out than the card at the left, right and top, and ends level with it at
    // the bottom, 14 above the rung's edge.
    view.itemsToEnableOnFocus = {AddPanel(rung, kHalo).Fill({-8, 6, -8, 14})};
    // AddRewardLine and the lock icon write into `look`, so it may be moved away only after both
    // are done.
    rung.Add<MainMSDisabler>(std::move(look));
    return {rung, std::move(view), AddCountdown(card)};
}

}  // namespace

// The marketing milestone gets a view of its own, which takes the countdown directly. For other
// arenas a MarketingMSView holds the countdown and learns whether this is the last arena in the
// file. It must be stored in the View before that is moved. The file's list must not be empty,
// since its last entry is read.
MilestoneUIItem& AddArenaRung(Node& rungs, const MSViewData& data) {
    ArenaCard card = AddArenaCard(rungs, data);
    if (data.id == EconomyFile().marketing_win_ms_key) {
        return card.rung.Add<MarketingMilestoneView>(std::move(card.view), card.countdown);
    }
    const bool isLast = data.id == MilestoneFile().milestones.back().id;
    card.view.marketingView = card.rung.Add<MarketingMSView>(card.countdown, isLast);
    return card.rung.Add<MilestoneUIItem>(std::move(card.view));
}

MilestoneUIItem& AddStartRung(Node& rungs, const MSViewData& data) {
    ArenaCard card = AddArenaCard(rungs, data);
    // Hides the parent, so that the trophy picture disappears along with the number. The countdown
    // is not handed on here and keeps its hidden state.
    card.view.trophiesRequiredText->GetNode().Parent()->SetActive(false);
    return card.rung.Add<MilestoneUIItem>(std::move(card.view));
}

// A card of 230 in a rung of 350 leaves 60 free above and below, which sets it apart from the
// taller arena cards.
SubMilestoneView& AddMilestoneRung(Node& rungs, const MSChildViewData& data) {
    Node& rung = AddRung(rungs);
    Node& card =
        rung.AddChild().SetHeight(230).Place(anchor::kLeft).FillWidth(0, 50).Row(26).Pad({34, 0, 24, 10});
    LockLook look{.baseContainer = card.Add<Image>(),
                  .disabledSprite = LockedFace(),
                  .enabledSprite = CardFace(Color::Hex(0x7FD0FF), Color::Hex(0x3C8BEF), kWhite)};
    AddIcon(card, icon::kGift, 140);

    Node& words = card.AddChild().Grow().Column(14);
    GameText& name = AddGameText(words, "", font::kBody.Aligned(Align::Start));
    Node& amounts = words.AddChild().Row(20).AlignAlong(Align::Start);
    GameText& coins = AddRewardLine(amounts, data.reward, look);
    // Overrides the alignment that AddNeed has set, so that the amount is centred beside the
    // reward's pill.
    AddNeed(amounts, std::to_string(data.unlockTrophy)).GetNode().Parent()->AlignSelf(Align::Center);

    const auto onCorner = [](Node& node) -> Node& {
        return node.Place(anchor::kTopRight, anchor::kCenter, {-22, -18});
    };
    // The lock and the check mark are put on the same corner. Both go to SubMSDisabler, which can
    // then show one in place of the other.
    look.lockedPanel = onCorner(AddIcon(card, icon::kLock, 72).GetNode().SetName("lock"));
    Node& claimed = onCorner(AddPanel(card, surface::Rimmed(Tone::Green)).SetSize(80, 80).SetName("claimed"));
    AddIcon(claimed, icon::kCheck, 54);
    rung.Add<SubMSDisabler>(std::move(look), claimed);
    return rung.Add<SubMilestoneView>(SubMilestoneView::View{coins, name});
}

// The node takes the full height of a rung and only the dot in its middle is drawn. The image
// starts without a picture; TickObject holds the looks for both states.
TickObject& AddTick(Node& ticks) {
    const auto dot = [](Color face, Color rim) {
        return Box{.top = face, .radius = Box::kRound, .border = 9, .borderColor = rim};
    };
    Node& tick = ticks.AddChild("tick").SetHeight(kRungHeight);
    Image& image = AddIcon(tick, {}, 66);
    image.GetNode().Place(anchor::kCenter);
    return tick.Add<TickObject>(TickObject::View{.image = image,
                                                 .ticked = dot(palette::kGold, kWhite),
                                                 .unticked = dot(Color::Hex(0x7785BC), palette::kInk),
                                                 .unlockAnimation = Flash(220, 0.45F)});
}

}  // namespace torvik::scenes
