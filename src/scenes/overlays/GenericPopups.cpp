/*
 * Builds the popups that carry a message and one or more buttons. Small helpers make the parts
 * they share, and each builder passes those parts to a popup component through its View. Most
 * texts start empty, because the component holds the widgets and the wording depends on why the
 * popup opens; the offline popup, whose reason is known, has its title and message written here.
 */
#include "scenes/overlays/GenericPopups.h"

#include "scenes/kit/Kit.h"
#include "ui/effects/IdleAnimations.h"
#include "ui/popups/GeneralPopup.h"
#include "ui/popups/MessagePopupOneButton.h"
#include "ui/popups/OfflinePopup.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

// A message that is longer than this shrinks, so that the button stays on the screen.
constexpr Vec2 kLargestMessage{metrics::kPageWidth, 1100};

// The limit is on the text's node, so it holds for whatever is written into the message later as
// well.
GameText& AddMessage(Node& content, std::string text = {}) {
    GameText& message = AddGameText(content, std::move(text), font::kMessage);
    message.GetNode().SetMaxSize(kLargestMessage);
    return message;
}

// The name identifies the node and is not shown. The caption is empty.
GameButton& AddMainButton(Node& content, std::string name) {
    const ButtonParts button = AddButton(content, std::move(name), "");
    button.node.Add<OndrixUIButton>();
    return button.gameButton;
}

// The first is the main action.
Ref<SimpleButton> AddChoice(Node& buttons, std::size_t index) {
    // The numbering counts from one and the first answer is called "ok", so index 1 becomes
    // "answer2" and there is no "answer1".
    const ButtonParts button = index == 0
                                   ? AddButton(buttons, "ok", "")
                                   : AddButton(buttons, "answer" + std::to_string(index + 1), "", Tone::Blue);
    return button.node.Add<SimpleButton>(button.text);
}

}  // namespace

// No button is made here. The popup calls makeButton with an index for each one it wants, and the
// lambda keeps a Ref to the column because it runs after this function has returned.
Popup& BuildGeneralPopup(Node& node) {
    const DialogParts dialog = AddDialog(node, "");
    GameText& message = AddMessage(dialog.content);
    const Ref<Node> buttons = dialog.content.AddChild("buttons").Column(24);
    return node.Add<GeneralPopup>(GeneralPopup::View{
        .header = dialog.title,
        .headerContainer = dialog.header,
        .msg = message,
        .makeButton = [buttons](std::size_t index) { return AddChoice(buttons, index); },
    });
}

// A braced list is evaluated from left to right, so the message is added to the content before the
// button and stands above it. Swapping the two fields would need them built beforehand to keep
// that order.
Popup& BuildMessagePopup(Node& node) {
    const DialogParts dialog = AddDialog(node, "");
    return node.Add<MessagePopupOneButton>(MessagePopupOneButton::View{
        .header = dialog.title,
        .msg = AddMessage(dialog.content),
        .okButton = AddMainButton(dialog.content, "ok"),
    });
}

Popup& BuildOfflinePopup(Node& node) {
    const DialogParts dialog = AddDialog(node, "No Connection", Tone::Red);
    AddIcon(dialog.content, Emoji{"📡"}, 200).GetNode().Add<Ondrix::UIDancer>().floatAngleMultiplier = 3;
    // Made before the View but after the icon, which places it between the icon and the button.
    GameText& message =
        AddMessage(dialog.content, "The game can't get through.\nCheck your internet connection.");
    return node.Add<OfflinePopup>(OfflinePopup::View{
        .header = dialog.title, .msg = message, .retryButton = AddMainButton(dialog.content, "tryAgain")});
}

namespace {

// A red message under an emoji, answered by one button.
Popup& BuildRedMessagePopup(Node& node, Emoji icon, float iconSize, const char* button) {
    // The icon goes in first and so stands above the message. The last argument names the button's
    // node, not its caption.
    const DialogParts dialog = AddDialog(node, "", Tone::Red);
    AddIcon(dialog.content, icon, iconSize);
    return node.Add<MessagePopupOneButton>(MessagePopupOneButton::View{
        .header = dialog.title,
        .msg = AddMessage(dialog.content),
        .okButton = AddMainButton(dialog.content, button),
    });
}

}  // namespace

// Differs from the two below in its larger icon and in the name of its button, "tryAgain" where
// they have "ok".
Popup& BuildCannotStartPopup(Node& node) {
    return BuildRedMessagePopup(node, Emoji{"🧩"}, 200, "tryAgain");
}

Popup& BuildServerChangedPopup(Node& node) {
    return BuildRedMessagePopup(node, Emoji{"🔒"}, 160, "ok");
}

Popup& BuildBattleUnfinishedPopup(Node& node) {
    return BuildRedMessagePopup(node, Emoji{"🔌"}, 160, "ok");
}

}  // namespace torvik::scenes
