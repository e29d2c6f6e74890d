/*
 * Builds every button in two steps. AddBlank makes the node, the body that sinks, the Button and
 * its ButtonLook; then icon and caption go into the body, and Finish adds the GameButton. From
 * then on the Button reports changes through onLookChanged, and ButtonLook answers by moving or
 * greying the face.
 */
#include "scenes/kit/Kit.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

// Shows the state of the button of its node on that button's face.
class ButtonLook final : public Component {
public:
    explicit ButtonLook(Button& button) : button_(button) {}

private:
    // The first Refresh shows the state the button already has; later ones come from the
    // subscription.
    void OnCreated() override {
        button_.onLookChanged.Subscribe(this, &ButtonLook::Refresh);
        Refresh();
    }

    void Refresh() {
        Image& face = *button_.Face();
        const bool pressed = button_.IsPressed();
        // Stores the new state and compares the old one, so scale and offset are written only when
        // the press begins or ends.
        if (std::exchange(shownPressed_, pressed) != pressed) {
            face.GetNode().SetScale(pressed ? 0.95F : 1).SetOffset({0, pressed ? -6.0F : 0});
        }
        GreyOut(face, !button_.IsInteractable());
    }

    // A face that the button's owner has changed meanwhile is left as the owner wants it.
    void GreyOut(Image& face, bool grey) {
        // Only a Box with gloss is greyed. A drawing, an empty face or a Box whose gloss is 0,
        // like that of the close button, keeps its look.
        const Box* box = std::get_if<Box>(&face.GetSprite());
        if (!box || box->gloss == 0) return;
        // Built with the face's own radius, so that the comparisons below can tell whether the
        // face is the grey one set here.
        const Box greyFace = surface::Raised(Tone::Grey, box->radius);
        if (grey && *box != greyFace) {
            // Copied before SetSprite, because box points into the sprite that is about to be
            // replaced.
            ownFace_ = *box;
            face.SetSprite(greyFace);
        } else if (!grey && ownFace_) {
            // If the face is no longer the grey one, the owner has set another, and the saved face
            // is dropped without being used.
            if (*box == greyFace) face.SetSprite(*ownFace_);
            ownFace_.reset();
        }
    }

    Button& button_;
    // The face to go back to, held from the greying until the button is interactable again.
    std::optional<Box> ownFace_;
    bool shownPressed_ = false;
};

struct Blank {
    Node& node;
    Node& body;
    Button& button;
};

// The lip is read for the padding before the face is moved into the Image. That padding keeps the
// body's content on the part of the face above the lip.
Blank AddBlank(Node& parent, std::string name, Sprite face) {
    Node& node = parent.AddChild(std::move(name)).AlignAcross(Align::Stretch);
    Node& body = node.AddChild("body").Row(18);
    if (const Box* box = std::get_if<Box>(&face)) body.Pad({.bottom = box->lip});
    Button& button = node.Add<Button>(body.Add<Image>(std::move(face)));
    node.Add<ButtonLook>(button);
    return {node, body, button};
}

// Comes last, since the GameButton takes the caption, which must exist by then. Without a caption
// it gets an empty Ref.
ButtonParts Finish(const Blank& blank, const Ref<GameText>& text = {}) {
    return {blank.node, blank.body, blank.button, blank.node.Add<GameButton>(blank.button, text), text};
}

}  // namespace

ButtonParts AddBareButton(Node& parent, std::string name, Sprite face) {
    return Finish(AddBlank(parent, std::move(name), std::move(face)));
}

ButtonParts AddButton(Node& parent, std::string name, std::string caption, Tone tone, Sprite icon) {
    const Box face = surface::Raised(tone);
    const Blank blank = AddBlank(parent, std::move(name), face);
    blank.node.SetHeight(metrics::kButtonHeight);
    blank.body.Pad({40, 0, 40, face.lip});
    // The icon is added before the caption so that it comes first in the row. An empty sprite adds
    // no node.
    if (icon != Sprite{}) AddIcon(blank.body, std::move(icon), 72);
    return Finish(blank, AddGameText(blank.body, std::move(caption), font::kHeading));
}

ButtonParts AddIconButton(Node& parent, std::string name, Sprite icon, Tone tone, float size) {
    const ButtonParts parts = AddBareButton(parent, std::move(name), surface::Raised(tone, size * 0.28F));
    parts.node.SetSize(size, size);
    AddIcon(parts.body, std::move(icon), size * 0.62F);
    return parts;
}

ButtonParts AddPageButton(Node& parent, bool isNext, float size) {
    const ButtonParts parts =
        AddIconButton(parent, isNext ? "next" : "previous", icon::kChevron, Tone::Blue, size);
    // Turns the icon, which is the body's first child because AddIconButton puts nothing before
    // it. The chevron points right by itself, so only "previous" needs the half turn.
    parts.body.Children().front()->SetRotation(isNext ? 0 : 180);
    return parts;
}

ButtonParts AddCloseButton(Node& parent) {
    Box face = surface::Raised(Tone::Red, Box::kRound);
    face.lip = 8;
    face.gloss = 0;
    const ButtonParts parts = AddBareButton(parent, "close", face);
    // The extra 8 of height is the lip, which leaves a circle of 104 above it. The centre lies 24
    // inside the corner, so the button hangs 28 over the side.
    parts.node.SetSize(104, 112).Place(anchor::kTopRight, anchor::kCenter, {-24, -24});
    AddIcon(parts.body, icon::kClose, 60);
    return parts;
}

Button& Clicking(const ButtonParts& parts) {
    parts.node.Add<OndrixUIButton>();
    return parts.button;
}

}  // namespace torvik::scenes
