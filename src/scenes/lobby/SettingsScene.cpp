/*
 * Builds the settings sheet: a shade, and a dialog with the player's account, two switches, a link
 * to the privacy policy and a close button. Each setting is a row that answers with its switch,
 * and the controller collects both switches as it is created. The close button is wired last,
 * because its subscription needs that controller.
 */
#include "core/device/PrivacyPolicyLink.h"
#include "lobby/menu/SettingsPanelController.h"
#include "online/profile/screen/ProfileWidgets.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/LobbyScene.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

GameToggleButton& AddSwitch(Node& parent, std::string name) {
    // Half the track is 94 wide and half the knob 38, so a travel of 56 would bring the knob to
    // the very edge. At 46 it stops 10 short on either side.
    constexpr float kKnobTravel = 46;
    Node& track = parent.AddChild(std::move(name)).SetSize(188, 96);
    Image& face = track.Add<Image>(surface::Flat(Tone::Grey, Box::kRound));
    auto& toggle = track.Add<Toggle>();
    track.Add<OndrixUIButton>();
    const Box knob{.top = kWhite,
                   .bottom = palette::kMist,
                   .radius = Box::kRound,
                   .lip = 5,
                   .lipColor = palette::kSlate};
    // The two positions are empty nodes that only mark where the knob rests, left for off and
    // right for on. The knob is added after them as a node of its own.
    return track.Add<GameToggleButton>(GameToggleButton::View{
        .toggleControl = toggle,
        .toggleBgImage = face,
        .onSprite = surface::Flat(Tone::Green, Box::kRound),
        .offSprite = surface::Flat(Tone::Grey, Box::kRound),
        .onButtonPosition = track.AddChild().SetOffset({kKnobTravel, 0}),
        .offButtonPosition = track.AddChild().SetOffset({-kKnobTravel, 0}),
        .buttonTransform = AddPanel(track, knob).SetSize(76, 80),
        .animationTime = 0.15F,
    });
}

// The caption grows, which pushes the switch to the right end of the row. The name goes to the
// switch and not to the row.
GameToggleButton& AddSetting(Node& list, std::string name, std::string caption, Sprite picture) {
    Node& row = AddPanel(list, surface::kWell).SetHeight(160).Row(28).Pad(Insets::Axes(36, 0));
    AddIcon(row, std::move(picture), 88);
    AddLabel(row, std::move(caption), font::kOnCard.Sized(54).Aligned(Align::Start)).GetNode().Grow();
    return AddSwitch(row, std::move(name));
}

void AddAccount(Node& list) {
    Node& row = list.AddChild().Row(24);
    Image& face = AddAvatar(row, 104).face;
    row.Add<GameNakama::MiniPlayerProfile>(AddGameText(row, "", font::kOnCard.Sized(54)), face);
}

}  // namespace

void BuildSettingsScene(Node& root) {
    // Lifts the whole scene to the layer of sheets. The shade is added before the dialog so that
    // it lies behind it.
    root.SetSortingOrder(layer::kSheet);
    AddShade(root);
    const DialogParts dialog = AddDialog(root, "Settings");
    AddAccount(dialog.content);
    // Members in braces are evaluated in the order written, so the sound row is added above the
    // vibration row, and both above the privacy link.
    auto& panel = root.Add<SettingsPanelController>(SettingsPanelController::View{
        .soundToggleButton = AddSetting(dialog.content, "sound", "Sound", Emoji{"🔊"}),
        .hapticToggleButton = AddSetting(dialog.content, "haptics", "Vibration", Emoji{"📳"}),
    });
    const ButtonParts privacy = AddBareButton(dialog.content, "privacy");
    AddLabel(privacy.body, "Privacy policy", font::kOnCard.Sized(40).Colored(Color::Hex(0x2B7BEA)));
    privacy.node.SetHeight(64).Add<PrivacyPolicyLink>();

    const ButtonParts close = AddCloseButton(dialog.card);
    close.node.Add<OndrixUIButton>();
    close.button.onClick.Subscribe(&panel, &SettingsPanelController::OnCloseButton);
}

}  // namespace torvik::scenes
