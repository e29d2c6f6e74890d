// Frames, texts, pictures, bars and dialogs.
#include "scenes/kit/Kit.h"

#include "engine/scene/Screen.h"
#include "online/profile/DpOptionManager.h"
#include "scenes/kit/Motion.h"

namespace torvik::scenes {
namespace {

// The gap between a track and its fill, shared so that both kinds of bar look the same.
constexpr float kBarRim = 6;

Node& AddTrack(Node& parent, float height) {
    return AddPanel(parent, surface::kPill).SetHeight(height);
}

// Compares the face's sprite with the last one seen on each frame and recolours the tile only when
// it differs, so whoever changes the face need not know about the tile.
class TileFollowsFace final : public Component {
public:
    // Starts from the present sprite, for which AddAvatar has already coloured the tile.
    TileFollowsFace(Image& tile, const Image& face) : tile_(tile), face_(face), matched_(face.GetSprite()) {}

private:
    void OnStarted() override { OnFrame(); }
    void OnFrame() override {
        if (matched_ == face_.GetSprite()) return;
        matched_ = face_.GetSprite();
        tile_.SetColor(DPOptionConfig::TileColorOf(matched_));
    }

    Image& tile_;
    const Image& face_;
    Sprite matched_;
};

}  // namespace

Image& AddBackdrop(Node& parent, Color top, Color bottom) {
    return parent.AddChild("backdrop").Fill().BlockPointer().Add<Image>(Box{.top = top, .bottom = bottom});
}

Node& AddPage(Node& root, Insets padding) {
    // Pixels count upwards, so the strip above the safe area is the screen's height less the
    // area's max.y. With 2400, 2280 and 2 pixels per unit it is 60 units. Only the top is allowed
    // for here.
    const float unsafeTop = (Screen::PixelSize().y - Screen::SafeArea().max.y) / Screen::PixelsPerUnit();
    return root.AddChild("page").SetWidth(metrics::kPageWidth).FillHeight(unsafeTop).Pad(padding);
}

Node& AddPanel(Node& parent, const Box& surface, std::string name) {
    return parent.AddChild(std::move(name)).Add<Image>(surface).GetNode();
}

Node& AddSpacer(Node& parent, float share) {
    return parent.AddChild().Grow(share);
}

GameText& AddRibbon(Node& parent, std::string title, Tone tone, const TextStyle& style) {
    Node& band = parent.AddChild("ribbon").Pad({48, 14, 48, 22}).AlignSelf(Align::Center);
    Box face = surface::Raised(tone, 16);
    face.lip = 7;
    face.gloss = 0;
    // Grows with the title: style size 72 gives 114.8. Each tail's centre then lies about 11
    // outside the band and 30 above its lower edge.
    const float tailSize = 0.9F * style.size + 50;
    // Tails first, then the face, then the title, so that each lies over the one before. The right
    // tail is the left one mirrored by the negative scale.
    for (const float side : {-1.0F, 1.0F}) {
        Image& tail = AddIcon(band, Drawing{"ribbon-tail"}, tailSize);
        tail.SetColor(face.bottom);
        tail.GetNode()
            .SetScale({-side, 1})
            .Place({0.5F + side / 2, 0}, anchor::kCenter, Vec2{0.1F * side, 0.26F} * tailSize);
    }
    AddPanel(band, face).Fill();
    return AddGameText(band, std::move(title), style);
}

Node& AddScreenTitle(Node& page, std::string title, Tone tone) {
    Node& row = page.AddChild("screenTitle").Pad({.bottom = 24});
    // The parent of the title's node is the ribbon's band. This and AddDialog rely on AddRibbon
    // adding the text directly to the band. The fixed width gives all screen titles the same
    // ribbon.
    AddRibbon(row, std::move(title), tone, font::kTitle.Sized(66)).GetNode().Parent()->SetWidth(560);
    return row;
}

// The ScrollView sits on the outer node and is handed the inner one, so list entries belong in
// content, not in node.
ScrollParts AddScroll(Node& parent, float gap) {
    Node& node = parent.AddChild("scroll").Grow();
    Node& content = node.AddChild("content").Column(gap);
    return {node, content, node.Add<ScrollView>(content)};
}

Label& AddLabel(Node& parent, std::string text, const TextStyle& style) {
    return parent.AddChild().Add<Label>(std::move(text), style);
}

// The Label and the TextTMP share one node, so the node of the returned text is also the label's.
GameText& AddGameText(Node& parent, std::string text, const TextStyle& style) {
    return AddLabel(parent, std::move(text), style).GetNode().Add<TextTMP>();
}

Image& AddIcon(Node& parent, Sprite sprite, float size) {
    return parent.AddChild().SetSize(size, size).Add<Image>(std::move(sprite));
}

// Gap and icon follow the text: size 56 gives a gap of 11.2 and an icon of 70. Braces evaluate
// from left to right, which puts the icon before the number in the row.
AmountParts AddAmount(Node& parent, Sprite sprite, std::string amount, const TextStyle& style) {
    Node& row = parent.AddChild().Row(style.size * 0.2F);
    return {row, AddIcon(row, std::move(sprite), style.size * 1.25F),
            AddGameText(row, std::move(amount), style)};
}

AvatarParts AddAvatar(Node& parent, float size, Sprite face, std::optional<Color> tile) {
    // 3.5% of the size but at least 4: an avatar of 100 gets 4, one of 200 gets 7. The tile's
    // radius is smaller by the rim, here 44 - 7 = 37, so both corners curve around the same
    // centre.
    const float rim = std::max(4.0F, size * 0.035F);
    Node& frame =
        AddPanel(parent, {.top = palette::kPaper, .radius = size * 0.22F}, "avatar").SetSize(size, size);
    Image& tileImage = frame.AddChild().Fill(Insets::All(rim)).Add<Image>(Box{.radius = size * 0.22F - rim});
    Image& faceImage = AddIcon(frame, std::move(face), size * 0.72F);
    // Reads the sprite back from the image, as face has been moved into it by now.
    tileImage.SetColor(tile.value_or(DPOptionConfig::TileColorOf(faceImage.GetSprite())));
    // Only without a given colour; otherwise a change of face would overwrite the caller's choice.
    if (!tile) frame.Add<TileFollowsFace>(tileImage, faceImage);
    return {frame, tileImage, faceImage};
}

GameText& AddTag(Node& parent, std::string text, Tone tone) {
    return AddGameText(AddPanel(parent, surface::Rimmed(tone, 4), "tag").Pad({20, 5, 20, 7}), std::move(text),
                       font::kSmall.Sized(30));
}

BarParts AddBar(Node& parent, Tone tone, float height) {
    Node& track = AddTrack(parent, height);
    return {track,
            track.AddChild("fill").Fill(Insets::All(kBarRim)).Add<Image>(surface::Flat(tone, Box::kRound))};
}

Slider& AddSliderBar(Node& parent, Tone tone, float height) {
    Node& track = AddTrack(parent, height);
    // The groove carries the inset that AddBar gives the fill itself, so the panel handed to the
    // Slider has none of its own.
    Node& groove = track.AddChild().Fill(Insets::All(kBarRim));
    return track.Add<Slider>(AddPanel(groove, surface::Flat(tone, Box::kRound), "fill"));
}

TextInput& AddTextInput(Node& parent, std::string name, std::string placeholder, std::size_t characterLimit) {
    constexpr Box kField{.top = kWhite, .radius = 32, .border = 6, .borderColor = Color::Hex(0x5DB6FF)};
    Node& field = AddPanel(parent, kField, std::move(name)).SetHeight(124).Pad(Insets::Axes(36, 0));
    Label& hint =
        AddLabel(field, std::move(placeholder), font::kOnCard.Colored(palette::kSlate.WithAlpha(0.45F)));
    hint.GetNode().Place(anchor::kLeft, {52, 0});
    // Text and caret share a row that starts at the left, so the caret stands 4 after the text,
    // wherever that ends. It begins with opacity 0 and is handed to the TextInput along with the
    // hint.
    Node& line = field.AddChild().Row(4).AlignAlong(Align::Start).Fill(Insets::Axes(36, 0));
    Label& text = AddLabel(line, "", font::kOnCard.Sized(56));
    Node& caret = AddPanel(line, {.top = palette::kInk, .radius = 3}).SetSize(5, 64).SetOpacity(0);
    return field.Add<TextInput>(TextInput::View{text, hint.GetNode(), caret}, characterLimit);
}

Node& AddShade(Node& parent) {
    return AddPanel(parent, surface::kShade, "shade").Fill().BlockPointer();
}

// The shade is the first child, so a dialog added later lies over it. The sorting order puts the
// sheet above the HUD.
Node& AddSheet(Node& parent, std::string name) {
    Node& sheet = parent.AddChild(std::move(name)).Fill().SetSortingOrder(layer::kSheet).SetActive(false);
    AddShade(sheet);
    return sheet;
}

DialogParts AddDialog(Node& parent, std::string title, Tone tone, float width) {
    Node& card =
        AddPanel(parent, surface::kCard, "card").SetWidth(width).BlockPointer().AlignAcross(Align::Stretch);
    // Added before the ribbon so that the ribbon lies over it; the 116 at the top leaves room for
    // the ribbon's lower half.
    Node& content = card.AddChild("content").Column(36).Pad({56, 116, 56, 64});
    GameText& titleText = AddRibbon(card, std::move(title), tone, font::kHeading.Sized(62));
    // Centred on the card's top edge. The limit leaves room for the close button: at 900 the band
    // ends by 755 and its tail near 818, while the button begins at 824.
    Node& header =
        titleText.GetNode().Parent()->Place(anchor::kTop, anchor::kCenter, {}).SetMaxSize({width - 290, 200});
    PopInWhenShown(card);
    return {card, header, titleText, content};
}

}  // namespace torvik::scenes
