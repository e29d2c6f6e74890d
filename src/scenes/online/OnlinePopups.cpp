/*
 * Assembles the popups for playing with others: inviting a friend, being told a server is needed,
 * and both ends of a rematch. Each builder fills the node it is given with a dialog, then adds the
 * popup component last, because that component's View or constructor takes the widgets just made.
 * From there the component drives them, so texts that depend on the moment, such as the
 * countdowns, are left empty here.
 */
#include "scenes/online/OnlinePopups.h"

#include "core/sound/Sounds.h"
#include "online/friendly/FriendlyPopup.h"
#include "online/rematch/RematchPopups.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "ui/popups/MessagePopupOneButton.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

// One difficulty on offer. Only the caption is read by the player; the other two strings name
// nodes.
struct Level {
    // Also the value passed to DifficultySelector, so it has to be one of FriendlyPopup's own
    // level names.
    const char* name;
    const char* button;
    const char* caption;
    Tone tone;
    // The letter of a chess piece, which rises in strength with the level: pawn, knight, queen.
    char piece;
};

// The names are taken from FriendlyPopup and not typed again, so the two lists cannot drift apart.
// A caption can be reworded without touching the popup's logic.
constexpr std::array<Level, 3> kLevels{{
    {FriendlyPopup::kLevels[0], "easy", "Easy", Tone::Blue, 'P'},
    {FriendlyPopup::kLevels[1], "medium", "Medium", Tone::Gold, 'N'},
    {FriendlyPopup::kLevels[2], "hard", "Hard", Tone::Red, 'Q'},
}};

// The button and the tick are siblings under a node named after the level, so the tick is not part
// of the button's body or its column layout.
Button& AddLevel(Node& row, const Level& level) {
    Node& choice = row.AddChild(level.name);
    const ButtonParts parts = AddBareButton(choice, level.button, surface::Raised(level.tone));
    parts.node.SetSize(244, 280);
    parts.body.Column(4).AlignAlong(Align::Center).AlignAcross(Align::Center);
    AddIcon(parts.body, icon::ChessPiece(level.piece), 150);
    AddLabel(parts.body, level.caption);

    // Hangs over the corner, 18 past the right edge and 22 above the top.
    Node& tick = AddPanel(choice, surface::Rimmed(Tone::Green, 6), "tick")
                     .SetSize(88, 88)
                     .Place(anchor::kTopRight, {18, 22});
    AddIcon(tick, icon::kCheck, 54);
    PopInWhenShown(tick);
    return Clicking(parts);
}

// Gives back only the text in the dial. It is blank until the popup that owns it writes the time.
GameText& AddCountdown(Node& content) {
    Box dial = surface::Plaque(Box::kRound, 10);
    dial.borderColor = palette::kGold;
    return AddGameText(AddPanel(content, dial).SetSize(190, 190), "", font::kNumber.Sized(88));
}

}  // namespace

// The tray has to be built before the popup, which takes it in its View, while the handlers come
// after because they capture the popup. Choosing a level only reports it to the popup; sharing
// starts from the button in the tray.
Popup& BuildFriendlyPopup(Node& node) {
    const DialogParts dialog = AddDialog(node, "Play a Friend");
    AddLabel(dialog.content, "Pick a difficulty and send your friend the link. It is free!", font::kMessage);
    Node& levels = dialog.content.AddChild("levels").Row(28);
    Node& tray = dialog.content.AddChild("tray").Column();

    // Beside the popup, so that it hears the focus return while the popup is hidden.
    auto& textShare = node.Parent()->AddChild("TextShare").Add<TextShare>();
    auto& popup = node.Add<FriendlyPopup>(FriendlyPopup::View{textShare, tray});
    for (const Level& level : kLevels) {
        AddLevel(levels, level).onClick.Subscribe(&popup, [&popup, level] {
            popup.DifficultySelector(level.name);
        });
    }
    Clicking(AddButton(tray, "confirm", "Invite", Tone::Green, Emoji{"✉️"}))
        .onClick.Subscribe(&popup, [&popup] { popup.NativeShare(TextShare::kAnyApp); });
    Clicking(AddCloseButton(dialog.card)).onClick.Subscribe(&popup, &FriendlyPopup::ClosePopup);
    return popup;
}

// The title, the message and the button's caption are blank because MessagePopupOneButton receives
// all three. The commands are fixed and built here.
Popup& BuildServerNeededPopup(Node& node) {
    const DialogParts dialog = AddDialog(node, "");
    GameText& message = AddGameText(dialog.content, "", font::kMessage);
    // Captures the dialog by reference, which is enough because it is called only within this
    // function. The order of calls is the order on screen: message, server command, explanation,
    // play command, button.
    const auto addCommand = [&dialog](std::string command) {
        Node& well = AddPanel(dialog.content, surface::kWell).Column().Pad(28);
        AddLabel(well, std::move(command), font::kNote.Colored(palette::kInk));
    };
    addCommand("build/torvik-server --listen ADDRESS");
    AddLabel(dialog.content, "Then both of you play with:", font::kMessage);
    addCommand("scripts/play --server ADDRESS");
    const ButtonParts ok = AddButton(dialog.content, "ok", "");
    ok.node.Add<OndrixUIButton>();
    return node.Add<MessagePopupOneButton>(
        MessagePopupOneButton::View{.header = dialog.title, .msg = message, .okButton = ok.gameButton});
}

// The row follows the order of creation, so "Decline" comes before "Accept". Both grow, so they
// share the spare width.
Popup& BuildRematchRequestPopup(Node& node) {
    const DialogParts dialog = AddDialog(node, "Rematch?", Tone::Gold);
    AddLabel(dialog.content, "Your rival wants another go!", font::kMessage);
    GameText& timer = AddCountdown(dialog.content);
    Node& answers = dialog.content.AddChild().Row(28);
    const ButtonParts reject = AddButton(answers, "reject", "Decline", Tone::Red);
    const ButtonParts accept = AddButton(answers, "confirm", "Accept");
    reject.node.Grow();
    accept.node.Grow();
    return node.Add<RematchRequestPopup>(
        RematchRequestPopup::View{.acceptButton = Clicking(accept),
                                  .rejectButton = Clicking(reject),
                                  .closeButton = Clicking(AddCloseButton(dialog.card)),
                                  .timerText = timer});
}

// Builds no button and no cross, so the player has nothing to press here while the answer is
// awaited.
Popup& BuildRematchWaitPopup(Node& node) {
    const DialogParts dialog = AddDialog(node, "Rematch", Tone::Gold);
    AddLabel(dialog.content, "Waiting for an answer", font::kMessage);
    return node.Add<RematchRequestSentAndWaitPopup>(AddCountdown(dialog.content));
}

}  // namespace torvik::scenes
