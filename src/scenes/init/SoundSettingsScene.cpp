/*
 * Builds a page for trying out sounds, with its own SoundManager, a grid of effect pads and a
 * popup with the channel switches. A pad plays nothing itself but raises PLAY_SFX with the name of
 * its sound. The switches are plain toggles, to which the music and effects managers are added on
 * the same node. SettingsManager receives the popup's card, and SettingsButtonManager the button
 * on the page.
 */
#include "scenes/init/SoundSettingsScene.h"

#include "core/EventsModel.h"
#include "core/sound/SoundManager.h"
#include "economy/hud/SettingsManager.h"
#include "match/journey/JourneyProgress.h"
#include "scenes/init/Splash.h"
#include "scenes/kit/Kit.h"
#include "ui/layout/BasicGrid.h"
#include "ui/sound/SoundControls.h"
#include "ui/widgets/ToggleButtonBase.h"

namespace torvik::scenes {
namespace {

// One of the effects to try.
class SoundPad final : public IArrangeable {
public:
    // The grid sees a pad only as an IArrangeable. The node's active flag is the one state behind
    // all three methods, so they can't disagree.
    void Show() override { GetNode().SetActive(true); }
    void Hide() override { GetNode().SetActive(false); }
    bool isActive() const override { return GetNode().IsActive(); }
};

void AddSoundPads(Node& stage) {
    // The first value serves twice, as the name of the button and as the name of the sound it
    // plays, so renaming a pad changes what is heard.
    const std::pair<const char*, Sprite> pads[] = {
        {"sfxAnswerIsCorrect", icon::kStar},         {"sfxAnswerIsWrong", Drawing{"mark-cross"}},
        {"sfxAnswerTimeOut", Drawing{"mark-clock"}}, {"HintPurchased", icon::kHint},
        {"DailyGiftOpening", icon::kGift},           {"sfxMatchWon", icon::kTrophy},
    };
    auto& grid = AddPanel(stage).Grid(3, {220, 220}, {28, 28}).Pad(30).Add<BasicGrid>();
    for (const auto& [sound, picture] : pads) {
        const ButtonParts pad = AddIconButton(stage, sound, picture, Tone::Purple, 220);
        // The array is gone once this function returns, but the lambda copies the pointer, and the
        // string literal it points to lasts as long as the program.
        pad.button.onClick.Subscribe(&grid, [sound] { EventsModel::PLAY_SFX.Raise({.soundName = sound}); });
        // The pad was created under the stage and is handed to the grid only here; a pad without
        // this call would not be arranged.
        grid.AddToGrid(pad.node.Add<SoundPad>());
    }
}

Button& AddState(Node& toggle, std::string name, std::string caption, Tone tone) {
    const ButtonParts state = AddButton(toggle, std::move(name), std::move(caption), tone);
    state.node.SetSize(220, 116);
    return state.button;
}

Node& AddChannelSwitch(Node& list, const std::string& name, std::string caption, Sprite picture) {
    Node& row = AddPanel(list, surface::kWell).SetHeight(170).Row(28).Pad(Insets::Axes(36, 0));
    AddIcon(row, std::move(picture), 88);
    AddLabel(row, std::move(caption), font::kOnCard.Sized(54).Aligned(Align::Start)).GetNode().Grow();
    Node& toggle = row.AddChild(name);
    // The name is extended for the two states: "music" gives the buttons "musicOn" and "musicOff"
    // inside the node "music".
    toggle.Add<ToggleButtonBase>(
        ToggleButtonBase::View{.onState = AddState(toggle, name + "On", "On", Tone::Green),
                               .offState = AddState(toggle, name + "Off", "Off", Tone::Grey)});
    // Returned so that the caller can add the channel's manager to the node that already holds the
    // ToggleButtonBase.
    return toggle;
}

Node& AddChannelPopup(Node& parent) {
    const DialogParts dialog = AddDialog(parent, "Channels");
    AddChannelSwitch(dialog.content, "music", "Music", Emoji{"🎵"}).Add<Popups::MusicToggleManager>();
    AddChannelSwitch(dialog.content, "effects", "Effects", Emoji{"🔊"}).Add<Popups::VfxToggleManager>();
    return dialog.card.BlockPointer();
}

}  // namespace

void BuildSoundSettingsScene(Node& root) {
    AddEditionBackdrop(root);
    AudioSource& music = root.Add<AudioSource>("bg_loop");
    music.SetLooping(true);
    // Music and effects get a source each. Only the music loops, and the effects source starts
    // without a sound name.
    root.Add<Sound::SoundManager>(
        Sound::SoundManager::Speakers{.music = music, .effects = root.Add<AudioSource>()});

    // The top inset is the height of the counter bar plus 60, which keeps the ribbon clear of the
    // bar.
    Node& page = AddPage(root, {40, metrics::kHudHeight + 60, 40, 80}).Column(28);
    AddRibbon(page, "Sound Check");
    Node& stage = page.AddChild().Grow();
    AddSoundPads(stage);
    root.Add<Hud::SettingsManager>(AddChannelPopup(stage));

    root.Add<Hud::SettingsButtonManager>(
        AddButton(page, "channels", "Channels", Tone::Green, icon::kGear).button);
    AddButton(page, "playEffect", "Play an Effect", Tone::Blue)
        .button.onClick.Subscribe(&root, Sound::SoundManager::PlaySfxOnClick);
    const ButtonParts home = AddButton(page, "home", "Back to the Lobby", Tone::Blue);
    home.node.Add<Utils::SoundableButton>();
    home.button.onClick.Subscribe(&root, OndrixUtils::GoToLobby);
}

}  // namespace torvik::scenes
