/*
 * Draws Odda from three layers, a wing, a body and closed lids, and lets the first and last move
 * by animators. AddTip sets the figure beside a line of text, and AddStoryButton makes the answer
 * buttons that spring in.
 */
#include "scenes/story/Odda.h"

#include "scenes/kit/Motion.h"
#include "ui/widgets/OndrixButtonManager.h"

namespace torvik::scenes {
namespace {

// Three full swings that die away. At t = 1/12 the wing is at about 14.7 degrees, and at t = 1 it
// is back at rest.
void Wave(Node& wing, float t) {
    wing.SetRotation(16 * (1 - t) * Direction(3 * 360 * t).y);
}

// The lids show only for the last 0.16 of the 3.2 seconds.
void Blink(Node& lids, float t) {
    lids.SetOpacity(t > 0.95F ? 1 : 0);
}

}  // namespace

Node& AddOdda(Node& parent, float size) {
    Node& odda = parent.AddChild("odda").SetSize(size, size);
    Node& wing = AddIcon(odda, Drawing{"odda-wing"}, size * 0.3F).GetNode();
    // The pivot is near the wing's lower left corner, so it turns at the joint and not about its
    // middle.
    wing.Place({0.72F, 0.22F}, anchor::kBottomLeft, {}).SetPivot({0.1F, 0.2F});
    wing.Add<Animator>().AddState("Wave", {1.8F, Wave}).SetEntry("Wave");
    AddIcon(odda, Drawing{"odda"}, size);
    Node& lids = AddIcon(odda, Drawing{"odda-blink"}, size).GetNode().SetOpacity(0);
    lids.Add<Animator>().AddState("Blink", {3.2F, Blink, true}).SetEntry("Blink");
    return odda;
}

TipParts AddTip(Node& parent, std::string text, float width) {
    Node& card = AddPanel(parent, surface::kCard, "tip").SetWidth(width).IgnorePointer();
    // Odda takes 8 + 196 = 204 on the left, so a padding of 224 leaves a gap of 20 before the
    // text.
    card.Column().Pad({224, 26, 32, 36});
    Label& line = AddLabel(card, std::move(text), font::kOnCard.Sized(42).Wrapped().Aligned(Align::Start));
    AddOdda(card, 196).Place(anchor::kBottomLeft, {8, 10});
    return {card, line};
}

ButtonParts AddStoryButton(Node& parent, std::string name, float delay) {
    const ButtonParts button = AddButton(parent, std::move(name), "", Tone::Blue);
    Node& arrow = AddIcon(button.body, icon::kChevron, 64).GetNode().Place(anchor::kRight, {-36, 4});
    Breathe(arrow, 0.2F);
    const auto springIn = [](Node& node, float t) { node.SetScale(Eased(Ease::OutBack, t)); };
    // Starts at scale 0 and, unlike Odda's animators, has no entry state: the button stays
    // invisible until its intro is played.
    button.node.SetScale(0).Add<Animator>().AddState(OndrixButtonManager::kIntroAnimation, {0.25F, springIn});
    button.node.Add<OndrixButtonManager>(
        OndrixButtonManager::View{arrow, surface::Raised(Tone::Green), delay});
    return button;
}

}  // namespace torvik::scenes
