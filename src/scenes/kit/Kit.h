// The pieces that screens are built from. Each adds itself to `parent` and returns what its caller may want
// to size, place or hand to a component.
#pragma once

#include <optional>
#include <string>

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/input/Button.h"
#include "engine/input/ScrollView.h"
#include "engine/input/Slider.h"
#include "engine/input/TextInput.h"
#include "scenes/kit/Theme.h"
#include "ui/widgets/GameButton.h"

namespace torvik::scenes {

// Frames.

// A gradient over the whole parent that keeps the pointer from what is behind it.
Image& AddBackdrop(Node& parent, Color top = palette::kSkyTop, Color bottom = palette::kSkyBottom);
// The phone-shaped column that holds a screen's content: centred, the full height, inside the safe area.
Node& AddPage(Node& root, Insets padding = Insets::All(metrics::kMargin));
// A node with that surface behind its children.
Node& AddPanel(Node& parent, const Box& surface = surface::kGlass, std::string name = {});
// Takes up the spare room of a row or column.
Node& AddSpacer(Node& parent, float share = 1);
// A coloured band with a title on it. Its tails, which tell it from a button, hang out beyond its node.
GameText& AddRibbon(Node& parent, std::string title, Tone tone = Tone::Gold,
                    const TextStyle& style = font::kTitle);

// The ribbon that heads a whole screen or tab. Returns its row, where a close button may go.
Node& AddScreenTitle(Node& page, std::string title, Tone tone = Tone::Blue);

struct ScrollParts {
    Node& node;
    // A column.
    Node& content;
    ScrollView& scroll;
};
// Grows to fill its column.
ScrollParts AddScroll(Node& parent, float gap = 20);

// Text and pictures.

Label& AddLabel(Node& parent, std::string text, const TextStyle& style = font::kBody);
// A label that a component will write to.
GameText& AddGameText(Node& parent, std::string text, const TextStyle& style = font::kBody);
Image& AddIcon(Node& parent, Sprite sprite, float size);

struct AmountParts {
    Node& node;
    Image& icon;
    GameText& text;
};
// An icon with a number after it.
AmountParts AddAmount(Node& parent, Sprite sprite, std::string amount,
                      const TextStyle& style = font::kNumber);

struct AvatarParts {
    Node& node;
    Image& tile;
    Image& face;
};
// Without a colour of its own, the tile takes that of whichever face it is given.
AvatarParts AddAvatar(Node& parent, float size, Sprite face = {}, std::optional<Color> tile = {});

// A small coloured tag with a word or two, such as "30% OFF".
GameText& AddTag(Node& parent, std::string text, Tone tone = Tone::Red);

// Buttons. They sink when pressed and turn grey while not interactable; their owner plays the click.

struct ButtonParts {
    // Named as the driver knows it. Size and place this one.
    Node& node;
    // What sinks, a row by default: icons and further lines go in here.
    Node& body;
    Button& button;
    GameButton& gameButton;
    // Absent on a button without a caption.
    Ref<GameText> text;
};
// An empty button with any face, or with none.
ButtonParts AddBareButton(Node& parent, std::string name, Sprite face = {});
// As wide as its column, or as its caption.
ButtonParts AddButton(Node& parent, std::string name, std::string caption, Tone tone = Tone::Green,
                      Sprite icon = {});
ButtonParts AddIconButton(Node& parent, std::string name, Sprite icon, Tone tone = Tone::Blue,
                          float size = 130);
// Points to the next page, or back to the previous one.
ButtonParts AddPageButton(Node& parent, bool isNext, float size = 130);
// The round red "close", over its parent's top right corner.
ButtonParts AddCloseButton(Node& parent);

// Has it play the click, for an owner that plays none.
Button& Clicking(const ButtonParts& parts);

// Bars and fields.

struct BarParts {
    Node& node;
    // Show progress with its SetFill.
    Image& fill;
};
BarParts AddBar(Node& parent, Tone tone = Tone::Gold, float height = 48);
// The same bar for a component that thinks in a range.
Slider& AddSliderBar(Node& parent, Tone tone = Tone::Gold, float height = 48);

TextInput& AddTextInput(Node& parent, std::string name, std::string placeholder,
                        std::size_t characterLimit = 64);

// Dialogs.

// Dims and blocks all that is behind it.
Node& AddShade(Node& parent);

// A shade over the whole screen, hidden until the dialog that is added to it is wanted.
Node& AddSheet(Node& parent, std::string name);

struct DialogParts {
    // Pops up whenever it is shown. AddCloseButton goes on this.
    Node& card;
    // The ribbon over the card's top edge; hide it for a dialog without a title.
    Node& header;
    GameText& title;
    // A column.
    Node& content;
};
// A light card, centred in its parent and as tall as its content. It brings no shade of its own.
DialogParts AddDialog(Node& parent, std::string title, Tone tone = Tone::Blue, float width = 900);

}  // namespace torvik::scenes
